/*
 * Stacks the dungeon sections in one column and scrolls them by moving an offset. Setup refreshes
 * the sections before Arrange, since Arrange relies on their current heights and on which are
 * shown. Arrange also records the total height, which the next Scroll uses as its limit.
 */
#include "town/ArmorySelectMenuController.h"

#include <algorithm>

#include "town/ArmorySectionController.h"

namespace delvyn {

ArmorySelectMenuController::ArmorySelectMenuController(Node& parent, const ArmoryMap& map, PlayerController& players,
                                                       const std::function<void(int)>& onTileTap) {
    root = &parent.AddChild("armoryList");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    Node& listArea = root->AddChild("listArea");
    listArea.SetPosition(0, LIST_TOP + VIEW_HEIGHT * 0.5f);
    listArea.SetSize(Scene::CANVAS_WIDTH, VIEW_HEIGHT);
    listArea.AddDragHandler([this](float, float dy) { Scroll(dy); });
    sectionList = &root->AddChild("sections");
    for (const ArmorySection& section : map.Sections()) {
        sections.push_back(std::make_unique<ArmorySectionController>(*sectionList, section, players, onTileTap));
    }
}

ArmorySelectMenuController::~ArmorySelectMenuController() = default;

void ArmorySelectMenuController::Setup() {
    for (const auto& section : sections) section->Setup();
    offset = 0.0f;
    Arrange();
}

void ArmorySelectMenuController::Scroll(float dy) {
    // The offset runs from 0 at the top down to a negative limit: content 2000 high in the 1250
    // window stops at -750. Content that fits gives 0, so it cannot move.
    const float lowest = std::min(0.0f, VIEW_HEIGHT - contentHeight);
    offset = std::clamp(offset + dy, lowest, 0.0f);
    Arrange();
}

// Each section under the one before; one that reaches out of the window is not drawn, so no
// section is ever half over the header.
void ArmorySelectMenuController::Arrange() {
    float y = 0.0f;
    for (const auto& section : sections) {
        if (!section->IsShown()) continue;
        const float height = section->Height();
        const float top = LIST_TOP + y + offset;
        // The root sits at the middle of the title, half a title below the section's top: a top of
        // -520 puts it at -480.
        section->Root().SetPosition(0, top + ArmorySectionController::TITLE_HEIGHT * 0.5f);
        // The extra unit at either end absorbs float rounding, so a section exactly at the edge
        // stays visible.
        const bool inView = top >= LIST_TOP - 1.0f && top + height <= LIST_TOP + VIEW_HEIGHT + 1.0f;
        section->SetInView(inView);
        y += height;
    }
    contentHeight = y;
}

}  // namespace delvyn
