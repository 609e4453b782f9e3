#pragma once
// Makes its node's button answer taps only while its image is visible enough: an opacity (the
// image's alpha times the node's opacity down the tree) of at least MIN_ALPHA. The scene hit-tests
// rectangles, so the test is on the whole image rather than per pixel; a tap on a see-through
// image is swallowed.
#include <memory>

#include "platform/Scene.h"

namespace delvyn {

class OnlyTapNonAlpha : public Behaviour {
public:
    static constexpr float MIN_ALPHA = 0.1f;

    OnlyTapNonAlpha();
    ~OnlyTapNonAlpha() override;

    // Whether a tap on `node` should count.
    static bool Answers(const Node& node);

protected:
    void OnEnable() override;

private:
    bool wrapped = false;
    std::shared_ptr<OnlyTapNonAlpha*> self;
};

}  // namespace delvyn
