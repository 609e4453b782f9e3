#pragma once
// When enabled, deactivates its node after `time` seconds.
#include "platform/Scene.h"

namespace delvyn {

class DisableTimer : public Behaviour {
public:
    explicit DisableTimer(float seconds) : time(seconds) {}
    float time;

protected:
    void OnEnable() override;

private:
    Sequence DisableLater();
};

}  // namespace delvyn
