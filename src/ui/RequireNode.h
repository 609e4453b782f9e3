#pragma once
// Finds a node that a screen's layout must have built. A missing node is a programming error (the
// layout and its controller disagree), so it throws with the path instead of handing back null.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace delvyn {

inline Node& RequireNode(const Node& root, std::string_view path) {
    Node* node = root.Find(path);
    if (!node) throw std::logic_error("layout has no node \"" + root.Path() + "/" + std::string(path) + "\"");
    return *node;
}

inline RichText& RequireText(const Node& root, std::string_view path) {
    Node& node = RequireNode(root, path);
    RichText* text = node.GetText();
    return text ? *text : node.AddText();
}

inline Image& RequireImage(const Node& root, std::string_view path) {
    Node& node = RequireNode(root, path);
    Image* image = node.GetImage();
    return image ? *image : node.AddImage();
}

inline Animator& RequireAnimator(const Node& root, std::string_view path) {
    Node& node = RequireNode(root, path);
    Animator* animator = node.GetAnimator();
    return animator ? *animator : node.AddAnimator();
}

}  // namespace delvyn
