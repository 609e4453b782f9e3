#pragma once
// The commands one node draws in a frame (a range of the frame's command list) and the output
// pixels they can touch.
#include <SDL.h>

namespace delvyn {

class Node;

struct PlannedItem {
    const Node* node = nullptr;
    int first = 0;  // index of its first command
    int count = 0;
    SDL_Rect bounds{0, 0, 0, 0};  // output pixels, with a margin for SDL's rounding
    // A copy is resampled: clipping could shift its samples, so it is redrawn whole or not at all.
    bool resampled = false;
};

}  // namespace delvyn
