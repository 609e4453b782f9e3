#pragma once
// The node tree of the confirmation dialog, built in one place so that the presentation adds
// layout and art without touching the dialog's logic:
//
//   confirmDialog            (catches every tap while shown)
//     window, rule
//     paragraphText
//     confirmButton/label
//     noButton/label
//     closeButton/label
#include "platform/scene/Node.h"

namespace delvyn {

struct ConfirmDialogLayout {
    // Drawn above every screen.
    static constexpr int DRAW_LAYER = 200;

    static Node& Build(Node& parent);
};

}  // namespace delvyn
