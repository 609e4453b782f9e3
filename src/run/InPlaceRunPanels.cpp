/*
 * Shows and hides the loot screen by switching its node, playing the opening sounds and moving the
 * node last among its siblings so that it is drawn over them.
 */
#include "run/InPlaceRunPanels.h"

#include "audio/SoundCues.h"
#include "platform/EmptyHook.h"
#include "platform/Scene.h"

namespace delvyn {

void InPlaceRunPanels::ShowLootScreen(Node& lootScreen) {
    sounds.Play("Bag_Open", 1, 0.4f);
    sounds.Play("Paper_Slide_Down", 5);
    lootScreen.SetActive(true);
    lootScreen.SetAsLastSibling();
}

void InPlaceRunPanels::HideLootScreen(Node& lootScreen) { lootScreen.SetActive(false); }

void InPlaceRunPanels::OpenPotionScreen() { ReportEmptyHook("RunPanels::OpenPotionScreen (no potion screen here)"); }

}  // namespace delvyn
