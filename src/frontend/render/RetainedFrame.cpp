/*
 * Works out which output pixels a new frame must redraw by comparing its plan with the kept one,
 * node by node. Compare looks each item up in an index sorted by node and dirties the bounds of
 * what differs; Keep then stores the plan and rebuilds that index. Compare must run before Keep in
 * a frame, since Keep swaps the new plan into the place of the old one.
 */
#include "frontend/render/RetainedFrame.h"

#include <algorithm>

namespace delvyn {

bool RetainedFrame::SameCommands(const PlannedItem& now, const std::vector<DrawCommand>& commands,
                                 const PlannedItem& before) const {
    if (now.count != before.count) return false;
    for (int i = 0; i < now.count; ++i) {
        if (commands[static_cast<size_t>(now.first) + static_cast<size_t>(i)] !=
            lastCommands[static_cast<size_t>(before.first) + static_cast<size_t>(i)])
            return false;
    }
    return true;
}

void RetainedFrame::Compare(const std::vector<PlannedItem>& items, const std::vector<DrawCommand>& commands,
                            DirtyRegion& region) {
    if (!valid) {
        region.AddAll();
        return;
    }
    matched.assign(lastItems.size(), 0);
    int latest = -1;  // the highest earlier position of the nodes seen so far
    for (const PlannedItem& item : items) {
        // Positions start at 0, so searching with -1 lands on the node's first entry whatever its
        // position.
        auto it = std::lower_bound(lastByNode.begin(), lastByNode.end(), std::make_pair(item.node, -1));
        if (it == lastByNode.end() || it->first != item.node) {
            region.Add(item.bounds);  // new
            continue;
        }
        const int before = it->second;
        const PlannedItem& last = lastItems[static_cast<size_t>(before)];
        matched[static_cast<size_t>(before)] = 1;
        if (!SameCommands(item, commands, last)) {
            region.Add(last.bounds);
            region.Add(item.bounds);
        } else if (before < latest) {
            region.Add(item.bounds);  // now drawn above something it was below
        }
        // Kept order A, B and new order B, A: B raises latest to 1, then A with 0 falls below it
        // and is dirtied.
        latest = std::max(latest, before);
    }
    for (size_t i = 0; i < lastItems.size(); ++i) {
        if (!matched[i]) region.Add(lastItems[i].bounds);  // gone
    }
}

void RetainedFrame::Keep(std::vector<PlannedItem>& items, std::vector<DrawCommand>& commands) {
    lastItems.swap(items);
    lastCommands.swap(commands);
    lastByNode.clear();
    for (size_t i = 0; i < lastItems.size(); ++i) lastByNode.emplace_back(lastItems[i].node, static_cast<int>(i));
    std::sort(lastByNode.begin(), lastByNode.end());
    valid = true;
}

}  // namespace delvyn
