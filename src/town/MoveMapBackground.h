#pragma once
// Lets the player drag a map picture that is larger than its frame. The allowed offsets are
// ±(picture − frame) / 2 on each axis, measured when the drag begins; a move that would take an
// axis out of its range leaves that axis where it is, while the other axis still follows.
#include "platform/scene/Node.h"

namespace delvyn {

class MoveMapBackground {
public:
    MoveMapBackground(Node& picture, const Node& frame);

    void BeginDrag();
    void Drag(float dx, float dy);
    void EndDrag();

    bool IsDragging() const { return dragging; }

private:
    static float MoveAxis(float position, float delta, float limit);

    Node& picture;
    const Node& frame;
    Vec2 limits;
    bool dragging = false;
};

}  // namespace delvyn
