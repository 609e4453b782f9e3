#pragma once
// What the last frame drew, kept when the output keeps its pixels between frames (the offscreen
// software target): comparing this frame's plan with it gives the region that changed. A node
// whose commands changed, that came or went, or that moved in the drawing order relative to the
// others dirties where it was and where it is.
#include <utility>
#include <vector>

#include "frontend/render/DirtyRegion.h"
#include "frontend/render/DrawCommand.h"
#include "frontend/render/PlannedItem.h"

namespace delvyn {

class RetainedFrame {
public:
    bool Valid() const { return valid; }
    void Invalidate() { valid = false; }

    // Adds to `region` what differs between the kept frame and this plan.
    void Compare(const std::vector<PlannedItem>& items, const std::vector<DrawCommand>& commands, DirtyRegion& region);
    // Keeps this plan as the last frame (the vectors are swapped with the kept ones).
    void Keep(std::vector<PlannedItem>& items, std::vector<DrawCommand>& commands);

private:
    bool SameCommands(const PlannedItem& now, const std::vector<DrawCommand>& commands, const PlannedItem& before) const;

    bool valid = false;
    std::vector<PlannedItem> lastItems;
    std::vector<DrawCommand> lastCommands;
    std::vector<std::pair<const Node*, int>> lastByNode;  // sorted, for look-ups
    std::vector<char> matched;
};

}  // namespace delvyn
