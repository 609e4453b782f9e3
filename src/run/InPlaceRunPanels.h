#pragma once
// The run sandbox's panels: there is no top bar and no potion screen, so those calls do nothing
// (the potion one says so once on the developer log), and the loot screen opens in place, on top
// of the dungeon, with the sounds the slide-out panel would play. Owned by the sandbox.
#include "run/RunPanels.h"

namespace delvyn {

class SoundCues;

class InPlaceRunPanels : public RunPanels {
public:
    explicit InPlaceRunPanels(SoundCues& cues) : sounds(cues) {}

    void SlideTopBarDown() override {}
    void SlideTopBarUp() override {}
    void RefreshTopBarCoins() override {}
    void ShowLootScreen(Node& lootScreen) override;
    void HideLootScreen(Node& lootScreen) override;
    void OpenPotionScreen() override;

private:
    SoundCues& sounds;
};

}  // namespace delvyn
