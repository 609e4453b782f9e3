#pragma once
// The button part of a node: taps inside the node's rectangle call onTap while interactable.
// A non-interactable button lets taps through to whatever lies below it.
#include <functional>

namespace delvyn {

struct Button {
    bool interactable = true;
    std::function<void()> onTap;
};

}  // namespace delvyn
