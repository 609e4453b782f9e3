#pragma once
// The small builders the screens laid out in code share: a named part at a place and size, and the
// same with a label, a picture, a tinted shape or a text button on it. Positions are from the
// parent's centre, in canvas units.
#include "platform/Scene.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn::LayoutParts {

inline Node& Part(Node& parent, const char* name, float x, float y, float w, float h) {
    Node& node = parent.AddChild(name);
    node.SetPosition(x, y);
    node.SetSize(w, h);
    return node;
}

inline Node& Label(Node& parent, const char* name, float x, float y, float w, float h, const char* text, float fontSize,
                   Color color = UiPalette::Text(), TextAlign align = TextAlign::Center) {
    Node& node = Part(parent, name, x, y, w, h);
    RichText& rich = node.AddText(text);
    rich.SetFontSize(fontSize);
    rich.SetColor(color);
    rich.SetAlign(align);
    return node;
}

inline Node& Picture(Node& parent, const char* name, float x, float y, float w, float h, const char* sprite = "") {
    Node& node = Part(parent, name, x, y, w, h);
    node.AddImage(sprite);
    return node;
}

inline Node& Shape(Node& parent, const char* name, float x, float y, float w, float h, const char* shape, Color tint) {
    Node& node = Picture(parent, name, x, y, w, h, shape);
    node.GetImage()->tint = tint;
    return node;
}

// A bevelled button with its label ("label") across it.
inline Node& TextButton(Node& parent, const char* name, const char* label, float x, float y, float w, float h,
                        Color tint) {
    Node& button = Shape(parent, name, x, y, w, h, UiKit::BUTTON, tint);
    button.AddButton();
    Label(button, "label", 0, 0, w - 24, h - 20, label, h * 0.36f);
    return button;
}

}  // namespace delvyn::LayoutParts
