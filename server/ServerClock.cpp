#include "ServerClock.h"

namespace delvyn::backend {

DateTime ServerClock::UtcNow() const {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

DateTime ServerClock::LocalNow() const { return UtcNow(); }

double ServerClock::RealtimeSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace delvyn::backend
