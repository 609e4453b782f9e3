/*
 * Builds a section for each dungeon of the map and stacks the shown ones in a column that a drag
 * moves. The constructor makes nodes only; Setup refreshes the sections and then places them, and
 * Scroll shifts the offset and places them again. Arrange also records the content height that
 * Scroll takes its limit from, so Setup has to come before any scrolling.
 */
#include "town/BeastSelectMenuController.h"

#include <algorithm>

#include "town/BeastSectionController.h"

namespace delvyn {

BeastSelectMenuController::BeastSelectMenuController(Node& parent, const BestiaryMap& map, PlayerController& players,
                                                     const std::function<void(int)>& onTileTap) {
    root = &parent.AddChild("bestiaryList");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    Node& listArea = root->AddChild("listArea");
    listArea.SetPosition(0, LIST_TOP + VIEW_HEIGHT * 0.5f);
    listArea.SetSize(Scene::CANVAS_WIDTH, VIEW_HEIGHT);
    listArea.AddDragHandler([this](float, float dy) { Scroll(dy); });
    sectionList = &root->AddChild("sections");
    for (const BestiarySection& section : map.Sections()) {
        sections.push_back(std::make_unique<BeastSectionController>(*sectionList, section, players, onTileTap));
    }
}

BeastSelectMenuController::~BeastSelectMenuController() = default;

void BeastSelectMenuController::Setup() {
    for (const auto& section : sections) section->Setup();
    offset = 0.0f;
    Arrange();
}

void BeastSelectMenuController::Scroll(float dy) {
    // The offset runs from 0 down to a negative limit: 2000 of content in the 1250 window gives
    // -750. Content shorter than the window gives 0, so it stays put and clamp's bounds stay in
    // order.
    const float lowest = std::min(0.0f, VIEW_HEIGHT - contentHeight);
    offset = std::clamp(offset + dy, lowest, 0.0f);
    Arrange();
}

// Each section under the one before; one that reaches out of the window is not drawn, so no
// section is ever half over the header.
void BeastSelectMenuController::Arrange() {
    float y = 0.0f;
    for (const auto& section : sections) {
        if (!section->IsShown()) continue;
        const float height = section->Height();
        const float top = LIST_TOP + y + offset;
        section->Root().SetPosition(0, top + BeastSectionController::TITLE_HEIGHT * 0.5f);
        // The slack of 1 at both edges keeps float rounding from hiding a section that fits
        // exactly.
        const bool inView = top >= LIST_TOP - 1.0f && top + height <= LIST_TOP + VIEW_HEIGHT + 1.0f;
        section->SetInView(inView);
        y += height;
    }
    contentHeight = y;
}

}  // namespace delvyn
