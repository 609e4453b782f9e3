#pragma once
// The platform of `delvyn --headless`: a manual clock the frame loop fast-forwards, a seeded
// random generator, and the same stores and HTTP client as the desktop game.
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/Platform.h"

namespace delvyn {

std::optional<Platform> MakeHeadlessPlatform(const AppOptions& options, std::string& error);

}  // namespace delvyn
