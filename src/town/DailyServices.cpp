/*
 * Wires the daily login and gift features into the town by filling TownHooks with callbacks, so
 * that the town asks and opens things without knowing the controllers behind them. The two
 * questions, whether to show the login popup and whether a gift is due, are always answered; the
 * two opening actions are set only when the sheet and the top bar exist.
 */
#include "town/DailyServices.h"

#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "profile/DailyLoginController.h"
#include "profile/GiftController.h"
#include "profile/PlayerController.h"
#include "shell/NewTopBarController.h"
#include "town/DailiesAutomation.h"
#include "town/DailyRewardContentController.h"
#include "town/GiftPopupController.h"
#include "town/QuestRewardsMenuController.h"
#include "town/TownHooks.h"
#include "ui/PopupStack.h"

namespace delvyn {

void AddDailyServices(World& world, SoundCues& sounds) {
    DailyLoginController& dailies = world.Get<DailyLoginController>();
    GiftController& gifts = world.Get<GiftController>();
    TownHooks& hooks = world.Get<TownHooks>();
    hooks.shouldShowDailyLoginPopup = [&dailies] { return dailies.ShouldShowDailyLoginPopup(); };
    hooks.giftForPlayer = [&gifts] { return gifts.DoesPlayerGetGift(); };

    // The calendar rides on the quest board's sheet and the popups need the top bar; without them
    // the town keeps its stand-in pages.
    QuestRewardsMenuController* sheet = world.TryGet<QuestRewardsMenuController>();
    // Both are looked up with TryGet because a world may lack them. Returning here leaves the two
    // opening hooks as they were.
    NewTopBarController* topBar = world.TryGet<NewTopBarController>();
    if (!sheet || !topBar) return;
    TweenRunner& tweens = world.Get<TweenRunner>();
    DailyRewardContentController& calendar = world.Add<DailyRewardContentController>(sheet->Sheet(), dailies, *topBar,
                                                                                     sounds, tweens);
    // The sheet must know the calendar before openDailiesMenu is hooked up, since that hook only
    // tells the sheet to open it.
    sheet->SetDailiesMenu(calendar);
    GiftPopupController& popup = world.Add<GiftPopupController>(world.Get<Scene>(), PopupStack::In(world),
                                                                world.Get<PlayerController>(), *topBar, sounds, tweens);
    hooks.openDailiesMenu = [sheet] { sheet->OpenDailiesMenu(); };
    // The hooks capture bare references and pointers, so the controllers must live as long as the
    // hooks can be called.
    hooks.openGiftPopup = [&popup](const Gift& gift) { popup.SetupPopup(gift); };
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) DailiesAutomation::Register(*console, world);
}

}  // namespace delvyn
