#pragma once
// The sandbox's panels (the loot screen opens in place) that also remember each call ("down",
// "up", "loot", "loot away", "potions") in a list the test may share with its other recorders.
#include <string>
#include <vector>

#include "run/InPlaceRunPanels.h"

namespace delvyn::test {

class RecordingRunPanels final : public InPlaceRunPanels {
public:
    using InPlaceRunPanels::InPlaceRunPanels;

    void SlideTopBarDown() override { into->push_back("down"); }
    void SlideTopBarUp() override { into->push_back("up"); }
    void ShowLootScreen(Node& lootScreen) override {
        into->push_back("loot");
        InPlaceRunPanels::ShowLootScreen(lootScreen);
    }
    void HideLootScreen(Node& lootScreen) override {
        into->push_back("loot away");
        InPlaceRunPanels::HideLootScreen(lootScreen);
    }
    void OpenPotionScreen() override { into->push_back("potions"); }

    std::vector<std::string> calls;
    std::vector<std::string>* into = &calls;
};

}  // namespace delvyn::test
