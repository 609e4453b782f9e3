#pragma once
// Universal time in Unix seconds, for the stand-ins' token times.
#include <chrono>

#include "platform/Clock.h"

namespace delvyn {

inline long long UnixSeconds(const Clock& clock) {
    return std::chrono::duration_cast<std::chrono::seconds>(clock.UtcNow().time_since_epoch()).count();
}

}  // namespace delvyn
