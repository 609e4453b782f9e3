#pragma once
#include "app/AppOptions.h"

namespace delvyn {

// Opens the window and runs the game until it is closed. Returns the process exit code.
int RunDesktop(const AppOptions& options);

}  // namespace delvyn
