#pragma once
// When enabled, destroys its node after `time` seconds. The timer must outlive its node's
// destruction only by being owned by it or elsewhere; it detaches as the node goes.
#include "platform/Scene.h"

namespace delvyn {

class DestroyTimer : public Behaviour {
public:
    explicit DestroyTimer(float seconds) : time(seconds) {}
    float time;

protected:
    void OnEnable() override;

private:
    Sequence DestroyLater();
};

}  // namespace delvyn
