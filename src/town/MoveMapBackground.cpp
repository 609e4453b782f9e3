/*
 * Connects the picture's drag handler to three steps: BeginDrag measures the limits, Drag moves
 * within them and EndDrag stops. Moves outside a drag are ignored, so the limits are not used
 * before they are measured.
 */
#include "town/MoveMapBackground.h"

#include <algorithm>

#include "platform/Scene.h"

namespace delvyn {

MoveMapBackground::MoveMapBackground(Node& picturesNode, const Node& frameNode) : picture(picturesNode), frame(frameNode) {
    DragHandler& handler = picture.AddDragHandler([this](float dx, float dy) { Drag(dx, dy); });
    handler.onBegin = [this] { BeginDrag(); };
    handler.onEnd = [this] { EndDrag(); };
}

void MoveMapBackground::BeginDrag() {
    const Vec2 pictureSize = picture.Size();
    const Vec2 frameSize = frame.Size();
    // A picture smaller than its frame gets a limit of 0, not a negative one.
    limits = {std::max(0.0f, (pictureSize.x - frameSize.x) * 0.5f), std::max(0.0f, (pictureSize.y - frameSize.y) * 0.5f)};
    dragging = true;
}

void MoveMapBackground::Drag(float dx, float dy) {
    if (!dragging) return;
    const Vec2 position = picture.Position();
    picture.SetPosition(MoveAxis(position.x, dx, limits.x), MoveAxis(position.y, dy, limits.y));
}

void MoveMapBackground::EndDrag() { dragging = false; }

float MoveMapBackground::MoveAxis(float position, float delta, float limit) {
    // The step is refused, not clamped: with a limit of 200, position 190 and delta 20 give 210,
    // so the result stays 190.
    const float moved = position + delta;
    return moved < -limit || moved > limit ? position : moved;
}

}  // namespace delvyn
