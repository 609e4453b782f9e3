#pragma once
// The platform of the desktop game: the system clock, a random generator seeded from it, the
// settings file and encrypted store in the data folder, libcurl. The renderer comes from the
// front end.
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/Platform.h"

namespace delvyn {

std::optional<Platform> MakeDesktopPlatform(const AppOptions& options, std::string& error);

}  // namespace delvyn
