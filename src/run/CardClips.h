#pragma once
// The motion behind the run's named animation triggers ("flip", "flyin", "exit", "death",
// "fly_off", "open", "close", "damage", "shake"), registered by the run's services in the scene's clip
// library, so the window, headless play, the tests, the simulator and the benchmarks all play
// the same motions. Events keep the logic's contract: "flip" raises "midpoint" half way.
#include "platform/Scene.h"

namespace delvyn {

class CardClips {
public:
    static constexpr float FLIP_SECONDS = 0.4f;
    static constexpr float FLY_IN_SECONDS = 0.35f;
    static constexpr float EXIT_SECONDS = 0.4f;
    static constexpr float DEATH_SECONDS = 0.5f;
    static constexpr float FLY_OFF_SECONDS = 0.7f;
    static constexpr float OPEN_SECONDS = 0.25f;
    static constexpr float CLOSE_SECONDS = 0.2f;
    static constexpr float DAMAGE_SECONDS = 0.3f;
    static constexpr float SHAKE_SECONDS = 0.25f;

    static void Register(ClipLibrary& clips);
};

}  // namespace delvyn
