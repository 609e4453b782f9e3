#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace delvyn {
namespace {

constexpr Ease ALL_EASES[] = {
    Ease::Linear,  Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,     Ease::OutCubic,  Ease::InOutCubic,
    Ease::InSine,  Ease::OutSine,   Ease::InOutSine, Ease::InExpo,    Ease::OutExpo,     Ease::InOutExpo, Ease::InBack,
    Ease::OutBack, Ease::InOutBack, Ease::InBounce,  Ease::OutBounce, Ease::InOutBounce, Ease::InElastic, Ease::OutElastic,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndStaysThereOutsideTheRange) {
    for (const Ease ease : ALL_EASES) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f);
        // Close to the ends the curve is close to them too (no jump at the pinned ends).
        EXPECT_NEAR(ApplyEase(ease, 0.001f), 0.0f, 0.02f);
        EXPECT_NEAR(ApplyEase(ease, 0.999f), 1.0f, 0.02f);
    }
}

TEST(EaseTest, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(ApplyEase(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_NEAR(ApplyEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutBounce, 1.0f / 2.75f), 1.0f);  // the first bounce touches the end
    // Back overshoots: past the end on the way out, below the start on the way in.
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, ApplyEase(Ease::OutBack, i / 100.0f));
        lowest = std::min(lowest, ApplyEase(Ease::InBack, i / 100.0f));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, -0.05f);
}

}  // namespace
}  // namespace delvyn
