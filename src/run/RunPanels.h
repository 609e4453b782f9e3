#pragma once
// What a run asks of the frame around it: the top bar slides away while the dungeon is shown and
// back when it closes, the loot screen opens and closes, and the potion control opens the potion
// screen. The run owns this interface; the whole game answers it with the shell's bar and slide-out
// panel (ShellRunPanels), the run sandbox with the loot screen shown in place (InPlaceRunPanels).
namespace delvyn {

class Node;

class RunPanels {
public:
    virtual ~RunPanels() = default;
    virtual void SlideTopBarDown() = 0;
    virtual void SlideTopBarUp() = 0;
    // The player's coins changed during the run (the haul banked, a find sold): the bar counts to them.
    virtual void RefreshTopBarCoins() = 0;
    // The loot screen is built by the run; the frame hosts it and plays its opening sounds.
    virtual void ShowLootScreen(Node& lootScreen) = 0;
    virtual void HideLootScreen(Node& lootScreen) = 0;
    // The potion screen in its in-run form.
    virtual void OpenPotionScreen() = 0;
};

}  // namespace delvyn
