#pragma once
// The whole game's answer to the run's panels: the shell's top bar and its slide-out panel, which
// hosts the loot screen and the potion screen. Made by the game beside the shell; it holds both by
// reference, so the shell outlives it.
#include "run/RunPanels.h"

namespace delvyn {

class NewTopBarController;
class SlideOutScreenController;

class ShellRunPanels final : public RunPanels {
public:
    ShellRunPanels(NewTopBarController& topBar, SlideOutScreenController& slideOut);

    void SlideTopBarDown() override;
    void SlideTopBarUp() override;
    void RefreshTopBarCoins() override;
    void ShowLootScreen(Node& lootScreen) override;
    void HideLootScreen(Node& lootScreen) override;
    void OpenPotionScreen() override;

private:
    NewTopBarController& topBar;
    SlideOutScreenController& slideOut;
};

}  // namespace delvyn
