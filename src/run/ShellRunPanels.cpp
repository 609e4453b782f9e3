/*
 * Forwards each request of the run to one call on the shell's top bar or slide-out panel. It keeps
 * no state of its own, so what is open or hidden is known only to those two controllers.
 */
#include "run/ShellRunPanels.h"

#include "shell/NewTopBarController.h"
#include "shell/SlideOutScreenController.h"

namespace delvyn {

ShellRunPanels::ShellRunPanels(NewTopBarController& bar, SlideOutScreenController& panel) : topBar(bar), slideOut(panel) {}

void ShellRunPanels::SlideTopBarDown() { topBar.SlideDownTopBar(); }

void ShellRunPanels::SlideTopBarUp() { topBar.SlideUpTopBar(); }

void ShellRunPanels::RefreshTopBarCoins() { topBar.UpdateTownCoins(); }

void ShellRunPanels::ShowLootScreen(Node& lootScreen) { slideOut.SpawnLootScreen(lootScreen, {}); }

// The panel slides up with whatever it hosts.
void ShellRunPanels::HideLootScreen(Node&) { slideOut.SlideUp(); }

void ShellRunPanels::OpenPotionScreen() { slideOut.SpawnPotionBuyScreen(true); }

}  // namespace delvyn
