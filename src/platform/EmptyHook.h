#pragma once
// A hook left empty is a feature the game does not have yet. The first call of each empty hook
// says so on the developer log (once, so that a simulator's thousand runs do not flood it).
#include <string_view>

namespace delvyn {

void ReportEmptyHook(std::string_view hook);

}  // namespace delvyn
