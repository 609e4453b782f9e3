#pragma once
// One row of the inn's run history: the day, what was played and how far it got on the first
// line, how it ended and what it brought home under it, on the row's colour or on nothing so that
// rows alternate. Owned by the StatsPageController, which rebuilds its rows each time it opens.
//
//   <name>
//     background, headingText, outcomeText
#include <string>

#include "platform/Scene.h"

namespace delvyn {

struct RunHistoryEntry;

class HistoryEntryController {
public:
    static constexpr float WIDTH = 940.0f;
    static constexpr float HEIGHT = 104.0f;

    HistoryEntryController(Node& parent, const std::string& name, const RunHistoryEntry& entry, bool coloured);

    const std::string& HeadingText() const;
    const std::string& OutcomeText() const;
    Node& Root() const { return *root; }

private:
    Node* root;
    Node* headingText;
    Node* outcomeText;
};

}  // namespace delvyn
