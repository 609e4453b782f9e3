/*
 * Wraps the button's tap handler once, on the first enable that finds a button, and checks opacity
 * at each tap.
 */
#include "ui/OnlyTapNonAlpha.h"

namespace delvyn {

OnlyTapNonAlpha::OnlyTapNonAlpha() : self(std::make_shared<OnlyTapNonAlpha*>(this)) {}

OnlyTapNonAlpha::~OnlyTapNonAlpha() { *self = nullptr; }

bool OnlyTapNonAlpha::Answers(const Node& target) {
    const Image* image = target.GetImage();
    // A tint alpha of 0.5 under a world opacity of 0.1 gives 0.05, below MIN_ALPHA, so the tap is
    // dropped.
    const float alpha = (image ? image->tint.a : 1.0f) * target.WorldOpacity();
    return alpha >= MIN_ALPHA;
}

void OnlyTapNonAlpha::OnEnable() {
    Node* target = GetNode();
    Button* button = target ? target->GetButton() : nullptr;
    if (wrapped || !button) return;
    // The handler can outlive this behaviour; the destructor nulls the shared pointer, and taps
    // then go straight through.
    std::weak_ptr<OnlyTapNonAlpha*> weak = self;
    button->onTap = [previous = std::move(button->onTap), weak] {
        auto alive = weak.lock();
        OnlyTapNonAlpha* filter = alive ? *alive : nullptr;
        Node* owner = filter ? filter->GetNode() : nullptr;
        if (owner && filter->IsEnabled() && !Answers(*owner)) return;
        if (previous) previous();
    };
    wrapped = true;
}

}  // namespace delvyn
