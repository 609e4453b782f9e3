/*
 * Wires the quest system into a world in two stages. The first creates the quest controller,
 * connects it to the events, collects the board building's mark and gives the player service its
 * two hooks. The second, reached only with a top bar and a confirmation dialog, builds the sheet,
 * then the board inside it, and lastly lets the town open them. The lambdas left in the hooks keep
 * references to the objects added here, so those objects must outlive any call of the hooks.
 */
#include "town/QuestServices.h"

#include "ads/GlobalAdController.h"
#include "content/AssetStorage.h"
#include "platform/AutomationConsole.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "profile/DailyLoginController.h"
#include "profile/PlayerController.h"
#include "run/RunEvents.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "town/QuestAutomation.h"
#include "town/QuestController.h"
#include "town/QuestExclaimationController.h"
#include "town/QuestMenuController.h"
#include "town/QuestRewardsMenuController.h"
#include "town/TownController.h"
#include "town/TownHooks.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr const char* QUEST_BOARD_BUTTON = "townUI/questBoardButton";

// The mark in the board building's corner, as on the card-back shop.
Node* AddMark(Node* building) {
    // A missing building gives no mark, and the caller then leaves its list empty.
    if (!building) return nullptr;
    Node& mark = building->AddChild("exclamationMark");
    // Offsets scale with the building: one 200 wide and 100 high gets its mark at (80, -40), and
    // negative y is upward here.
    mark.SetPosition(building->Size().x * 0.4f, -building->Size().y * 0.4f);
    mark.SetSize(80, 80);
    mark.AddImage(UiKit::CIRCLE).tint = UiPalette::Gold();
    UiKit::Label(mark, "label", "!", {80, 80}, 60).GetText()->SetColor(UiPalette::PanelDark());
    return &mark;
}
}  // namespace

void AddQuestServices(World& world, TownController& town, TownEvents& events, SoundCues& sounds) {
    PlayerController& players = world.Get<PlayerController>();
    // These two are optional, so they are fetched as pointers and tested before the board is
    // built.
    NewTopBarController* topBar = world.TryGet<NewTopBarController>();
    PotionConfirmMenuController* confirm = world.TryGet<PotionConfirmMenuController>();
    QuestController& quests = world.Add<QuestController>(players, world.Get<AssetStorage>(), world.Get<Random>(),
                                                         world.Get<Clock>(), world.Get<KeyValueStore>());
    quests.Listen(world.TryGet<RunEvents>(), &events);

    std::vector<Node*> marks;
    // The marker controller is added even when this list stays empty, so the refresh hook below
    // has an object to call.
    if (Node* mark = AddMark(town.Root().Find(QUEST_BOARD_BUTTON))) marks.push_back(mark);
    QuestExclaimationController& markers = world.Add<QuestExclaimationController>(std::move(marks));
    // Both hooks are set before the early return, so slots load and marks refresh even in a world
    // that gets no board.
    players.hooks.loadPlayerQuests = [&quests] { quests.LoadPlayerQuests(); };
    players.hooks.refreshQuestMarkers = [&quests, &markers] {
        markers.IsQuestReady(quests.HasQuestsToClaim());
        markers.IsDailyReady(quests.HasNotOpenedQuestMenuToday());
    };

    // The board needs the shell's top bar and confirmation dialog; without them the town keeps
    // its stand-in page.
    if (!topBar || !confirm) return;
    PopupStack& popups = PopupStack::In(world);
    TweenRunner& tweens = world.Get<TweenRunner>();
    QuestRewardsMenuController& sheet = world.Add<QuestRewardsMenuController>(world.Get<Scene>().Root(), popups, sounds,
                                                                              tweens);
    QuestMenuController& board = world.Add<QuestMenuController>(sheet.Sheet(), quests, players,
                                                                world.Get<DailyLoginController>(), popups, *confirm,
                                                                *topBar, sounds, tweens);
    // OpenQuestMenu does nothing until the sheet holds a board, so this comes before the town's
    // hook is set.
    sheet.SetQuestMenu(board);
    // The ad service hands the reward on a tenth of a second after the ad, as the board wants.
    if (GlobalAdController* ads = world.TryGet<GlobalAdController>()) {
        // Set only when an ad service exists; otherwise the function stays empty, which is how the
        // board knows that no advertisement can be shown.
        board.requestRewardedAd = [ads](std::function<void()> paidOut) { ads->ShowQuestSwapAd(std::move(paidOut)); };
        board.requestDailyRewardAd = [ads](std::function<void()> paidOut) { ads->ShowDailyQuestAd(std::move(paidOut)); };
    }
    world.Get<TownHooks>().openQuestMenu = [&sheet] { sheet.OpenQuestMenu(); };
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) QuestAutomation::Register(*console, world);
}

}  // namespace delvyn
