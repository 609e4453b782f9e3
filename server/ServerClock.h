#pragma once
// The wall clock for the running server (universal time and a monotonic counter). Tests give the
// server a manual clock instead.
#include "platform/Clock.h"

namespace delvyn::backend {

class ServerClock : public Clock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;  // the server works in universal time only
    double RealtimeSeconds() const override;
};

}  // namespace delvyn::backend
