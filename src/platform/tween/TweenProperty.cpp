/*
 * Connects each tweened property to the node's accessors, or to its image or text, in both
 * directions. A property tween reads its start value once and then writes on each render, so the
 * two switches must agree on which component holds what. Properties with a single number use v[0],
 * and that includes PositionY and ScaleY.
 */
#include "platform/tween/TweenProperty.h"

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RichText.h"

namespace delvyn {

PropertyValue ReadProperty(const Node& node, TweenProperty property) {
    switch (property) {
        case TweenProperty::Position: return node.Position();
        case TweenProperty::PositionX: return node.Position().x;
        case TweenProperty::PositionY: return node.Position().y;
        case TweenProperty::Scale: return node.Scale();
        case TweenProperty::ScaleX: return node.Scale().x;
        case TweenProperty::ScaleY: return node.Scale().y;
        case TweenProperty::Rotation: return node.Rotation();
        case TweenProperty::Size: return node.Size();
        case TweenProperty::Opacity: return node.Opacity();
        // Without an image or text the read gives a neutral value and the matching write does
        // nothing, so such a tween still runs its course and fires its callbacks.
        case TweenProperty::Tint: return node.GetImage() ? node.GetImage()->tint : Color::White();
        case TweenProperty::Fill: return node.GetImage() ? node.GetImage()->fill : 1.0f;
        case TweenProperty::TextColor: return node.GetText() ? node.GetText()->GetColor() : Color::White();
    }
    // Reached only by a value outside the enumerators; the result is four zeros.
    return {};
}

void WriteProperty(Node& node, TweenProperty property, const PropertyValue& value) {
    switch (property) {
        case TweenProperty::Position: node.SetPosition(value.AsVec2()); break;
        // The other axis is read back at each write, so an X tween and a Y tween can run on one
        // node without undoing each other.
        case TweenProperty::PositionX: node.SetPosition(value.v[0], node.Position().y); break;
        case TweenProperty::PositionY: node.SetPosition(node.Position().x, value.v[0]); break;
        case TweenProperty::Scale: node.SetScale(value.AsVec2()); break;
        case TweenProperty::ScaleX: node.SetScale({value.v[0], node.Scale().y}); break;
        case TweenProperty::ScaleY: node.SetScale({node.Scale().x, value.v[0]}); break;
        case TweenProperty::Rotation: node.SetRotation(value.v[0]); break;
        case TweenProperty::Size: node.SetSize(value.AsVec2()); break;
        case TweenProperty::Opacity: node.SetOpacity(value.v[0]); break;
        case TweenProperty::Tint:
            if (Image* image = node.GetImage()) image->tint = value.AsColor();
            break;
        case TweenProperty::Fill:
            if (Image* image = node.GetImage()) image->fill = value.v[0];
            break;
        case TweenProperty::TextColor:
            if (RichText* text = node.GetText()) text->SetColor(value.AsColor());
            break;
    }
}

}  // namespace delvyn
