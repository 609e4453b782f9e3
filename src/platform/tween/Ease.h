#pragma once
// Easing curves: each maps progress 0..1 to eased progress, exactly 0 at 0 and 1 at 1 (the Back
// and Elastic curves overshoot in between).
namespace delvyn {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
};

float ApplyEase(Ease ease, float t);

}  // namespace delvyn
