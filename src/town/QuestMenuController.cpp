/*
 * Lays out the quest board and plays the exchange of a row after a claim, a swap or a collected
 * daily reward. The service changes the slot or the offer first; a coroutine then slides the old
 * row out, builds a new one from what the service now holds and slides it in. The overlay is both
 * the tap blocker and the busy flag: exchanges raise it at their start and lower it at their end,
 * and new claims and swaps are turned away while it is up. SetupQuestMenu fills the rows and has
 * to run on each opening.
 */
#include "town/QuestMenuController.h"

#include <string>

#include "audio/SoundCues.h"
#include "content/Quest.h"
#include "platform/EmptyHook.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/PotionController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "profile/DailyLoginController.h"
#include "town/DailyRewardEntryController.h"
#include "town/QuestController.h"
#include "town/QuestEntryController.h"
#include "town/QuestSwapController.h"
#include "town/RewardBurst.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
std::string BurstPicture(const Quest& quest) {
    switch (quest.RewardType) {
        case QuestRewardType::Gems: return "icon_gem";
        case QuestRewardType::Potions: return std::string("potion_") + PotionController::SpriteKey(quest.RewardPotionType);
        case QuestRewardType::Coins: break;
    }
    return "icon_coin";
}
}  // namespace

QuestMenuController::QuestMenuController(Node& parent, QuestController& questService, PlayerController& playerService,
                                         DailyLoginController& dailyRewards, PopupStack& popups,
                                         PotionConfirmMenuController& dialog, NewTopBarController& bar, SoundCues& cues,
                                         TweenRunner& tweenRunner)
    : quests(questService),
      players(playerService),
      dailies(dailyRewards),
      confirm(dialog),
      topBar(bar),
      sounds(cues),
      tweens(tweenRunner) {
    root = &UiKit::Screen(parent, "questMenu");
    Node& header = UiKit::Label(*root, "headerText", "QUESTS", {700, 110}, 72);
    header.SetPosition(0, -640);
    header.GetText()->SetColor(Color{0.36f, 0.22f, 0.10f, 1.0f});  // ink on the parchment
    // One anchor more than there are quest slots: anchor 1 belongs to the daily reward, so quest
    // slot 1 rests at anchor 2, slot 2 at anchor 3 and so on.
    for (int anchor = 1; anchor <= SLOTS + 1; ++anchor) {
        Node& spot = root->AddChild("anchor" + std::to_string(anchor));
        spot.SetPosition(0, AnchorY(anchor));
        spot.SetSize(QuestEntryController::WIDTH, QuestEntryController::HEIGHT);
    }
    rowsNode = &root->AddChild("rows");
    rowsNode->SetSize(root->Size());
    overlay = &UiKit::Screen(*root, "overlay");
    overlay->AddButton({});  // swallows taps while rows change
    overlay->SetActive(false);
    swap = std::make_unique<QuestSwapController>(*root, popups, players, confirm, sounds);
    AttachTo(*root);
}

QuestMenuController::~QuestMenuController() = default;

QuestMenuController& QuestMenuController::Instance() { return delvyn::Instance<QuestMenuController>(); }

// Null also for a valid slot whose row is not built yet or has just been destroyed in an exchange,
// so callers have to check.
QuestEntryController* QuestMenuController::Entry(int pqID) const {
    if (pqID < 1 || pqID > SLOTS) return nullptr;
    return rows[static_cast<std::size_t>(pqID - 1)].get();
}

bool QuestMenuController::IsBusy() const { return overlay->ActiveSelf(); }

void QuestMenuController::SetOverlay(bool blocking) {
    overlay->SetActive(blocking);
    if (blocking) overlay->SetAsLastSibling();
    // The swap popup stays above the overlay.
    swap->Root().SetAsLastSibling();
}

// ---- Opening and filling ----

void QuestMenuController::SetupQuestMenu() {
    // An exchange cut short by closing the board ends here: the rows are rebuilt in place.
    StopAllSequences();
    RefreshQuests();
    // A stopped sequence never reaches its own SetOverlay(false). Without this line the board
    // would stay busy and refuse every tap.
    SetOverlay(false);
    // The opening is stored before the marks are checked, so the check runs with today's date
    // already in place.
    quests.OpenedQuestMenu();
    players.CheckExclaimationPoints();
}

// Besides building a missing row, this ends its running tweens and puts it back at rest; a
// leftover slide would otherwise pull it away again. The slot number is not checked and must be 1
// to SLOTS.
QuestEntryController& QuestMenuController::EnsureRow(int pqID) {
    std::unique_ptr<QuestEntryController>& row = rows[static_cast<std::size_t>(pqID - 1)];
    if (!row) row = std::make_unique<QuestEntryController>(*rowsNode, "questEntry" + std::to_string(pqID));
    tweens.KillTweensOf(row->Root());
    row->Root().SetPosition(0, AnchorY(pqID + 1));
    return *row;
}

// The handlers capture the slot number and not the quest, so a tap acts on whatever the slot holds
// at that moment.
void QuestMenuController::FillRow(int pqID, const Quest& quest, int progress) {
    EnsureRow(pqID).SetupEntry(
        quest, progress, [this, pqID] { CompleteQuest(pqID); }, [this, pqID] { RemoveQuestPopupSpawn(pqID); });
}

DailyRewardEntryController& QuestMenuController::SetupDailyRow() {
    if (!dailyRow) dailyRow = std::make_unique<DailyRewardEntryController>(*rowsNode);
    tweens.KillTweensOf(dailyRow->Root());
    dailyRow->Root().SetPosition(0, AnchorY(1));
    dailyRow->SetupDailyEntryController([this] { CallDailyRewardAd(); }, dailies);
    return *dailyRow;
}

void QuestMenuController::RefreshQuests() {
    SetupDailyRow();
    // Must come before the progress is read: this call may fill an empty board, and the numbers
    // have to belong to the quests it returns.
    const auto current = quests.GetCurrentQuests();
    const auto progress = quests.GetPlayerQuestProgessions();
    for (int pqID = 1; pqID <= SLOTS; ++pqID) {
        const auto& quest = current[static_cast<std::size_t>(pqID - 1)];
        QuestEntryController& row = EnsureRow(pqID);
        // A slot without a known quest keeps its row but hides it, so the row is ready when a
        // quest arrives.
        row.Root().SetActive(quest != nullptr);
        if (quest) FillRow(pqID, *quest, progress[static_cast<std::size_t>(pqID - 1)]);
    }
}

// ---- Claiming ----

void QuestMenuController::CompleteQuest(int pqID) {
    if (IsBusy()) return;
    // Looked up before the claim, because afterwards the slot already holds the next quest and the
    // burst needs the reward of the old one.
    std::shared_ptr<const Quest> claimed = quests.GetQuestByID(quests.GetQuestIDByPlayerQuestIndex(pqID));
    if (!claimed || !quests.CompleteQuestByPQID(pqID)) {
        // The tap has already hidden the claim button. Filling the rows again brings it back if
        // the goal is still reached.
        RefreshQuests();
        return;
    }
    if (claimed->RewardType == QuestRewardType::Gems) topBar.UpdateTownGems();
    else topBar.UpdateTownCoins();
    StartSequence(ExchangeRow(pqID, claimed));
}

// A potion reward bursts with its potion and the coins' sound.
void QuestMenuController::PlayBurst(Node& row, const Quest& claimed) {
    sounds.Play(claimed.RewardType == QuestRewardType::Gems ? "Quest_Gems" : "Quest_Coins");
    Node& burst = UiKit::Icon(*root, "burst", BurstPicture(claimed), {140, 140});
    // 235 is the x of the reward icons within a row, so the burst starts over the reward.
    burst.SetPosition(row.Position() + Vec2{235, 0});
    tweens.Scale(burst, 2.2f, BURST_SECONDS);
    // The burst may be destroyed by other means before the fade ends, so the callback holds a
    // handle and asks it, not a reference that could dangle.
    tweens.Fade(burst, 0.0f, BURST_SECONDS).OnComplete([handle = burst.Handle()] {
        if (Node* spent = handle.Get()) spent->Destroy();
    });
}

// A null claimed quest means a swap: no burst, and the slide starts at once. The pointer is taken
// by value so that the coroutine keeps the quest alive across its waits.
Sequence QuestMenuController::ExchangeRow(int pqID, std::shared_ptr<const Quest> claimed) {
    SetOverlay(true);
    std::unique_ptr<QuestEntryController>& row = rows[static_cast<std::size_t>(pqID - 1)];
    if (row) {
        Node& old = row->Root();
        if (claimed) {
            PlayBurst(old, *claimed);
            co_await Wait(BURST_SECONDS);
        }
        tweens.MoveX(old, old.Position().x + ROW_OUT_X, ROW_OUT_SECONDS);
        co_await Wait(ROW_OUT_SECONDS);
        // Tweens end before their node is destroyed, so that none is left moving a node that is
        // gone.
        tweens.KillTweensOf(row->Root());
        row->Root().Destroy();
        row.reset();
    }
    // The claim or swap wrote the slot before this sequence began, so this already finds the new
    // quest. Its progress is 0, which is why SetupEntry gets a fixed 0.
    std::shared_ptr<const Quest> next = quests.GetQuestByID(quests.GetQuestIDByPlayerQuestIndex(pqID));
    QuestEntryController& fresh = EnsureRow(pqID);
    const float restY = AnchorY(pqID + 1);
    fresh.Root().SetActive(next != nullptr);
    if (next)
        fresh.SetupEntry(
            *next, 0, [this, pqID] { CompleteQuest(pqID); }, [this, pqID] { RemoveQuestPopupSpawn(pqID); });
    // EnsureRow has put the row at rest; this moves it to the start of its slide.
    fresh.Root().SetPosition(0, ROW_IN_FROM_Y);
    players.CheckExclaimationPoints();
    tweens.MoveY(fresh.Root(), restY, ROW_IN_SECONDS);
    co_await Wait(ROW_IN_SECONDS);
    // The wait and the tween are timed separately, so the resting place is set outright before
    // taps are let through again.
    fresh.Root().SetPosition(0, restY);
    SetOverlay(false);
}

// ---- Swapping ----

void QuestMenuController::RemoveQuestPopupSpawn(int pqID) {
    if (IsBusy()) return;
    // ReplaceQuest gets no slot number and reads this one.
    storedSlot = pqID;
    sounds.Play("Generic_Button");
    swap->Setup(*this);
}

// A stored slot of 0 means no swap is pending. It is cleared only after a successful swap, so a
// second answer does nothing, while a player short of gems can come back and finish the same swap.
void QuestMenuController::ReplaceQuest(bool paidGems) {
    const int pqID = storedSlot;
    if (pqID == 0 || IsBusy()) return;
    const Player* player = players.PeekPlayer();
    if (paidGems && (!player || player->Gems < QuestSwapController::SWAP_GEMS)) {
        confirm.SetupNew("", ConfirmType::TakeToShop, {});
        return;
    }
    // The swap comes before the payment, so a refused one costs no gems.
    if (!quests.ReplaceQuestByPQID(pqID)) return;
    storedSlot = 0;
    if (paidGems) {
        players.AddGemsToPlayer(-QuestSwapController::SWAP_GEMS);
        topBar.UpdateTownGems();
    }
    StartSequence(ExchangeRow(pqID, nullptr));
}

void QuestMenuController::CallRewardedAd() {
    if (!requestRewardedAd) {
        ReportEmptyHook("QuestMenuController::requestRewardedAd");
        return;
    }
    // The answer comes later, so ReplaceQuest tests the busy state and the stored slot again when
    // it runs.
    requestRewardedAd([this] { ReplaceQuest(false); });
}

// ---- The day's advertisement reward ----

void QuestMenuController::CallDailyRewardAd() {
    if (IsBusy() || dailies.AdRewardsLeftToday() == 0) return;
    if (!requestDailyRewardAd) {
        ReportEmptyHook("QuestMenuController::requestDailyRewardAd");
        return;
    }
    sounds.Play("Generic_Button");
    requestDailyRewardAd([this] { CompleteAdReward(); });
}

void QuestMenuController::CompleteAdReward() {
    // Read before collecting, so that the burst shows the reward just paid even if the service has
    // moved on to the next offer.
    const DailyReward paid = dailies.GetCurrentDailyReward();
    if (!dailies.CollectDailyReward()) {
        SetupDailyRow();
        return;
    }
    topBar.UpdateTownCoins();
    topBar.UpdateTownGems();
    // Rows already on the move: the new offer simply shows in place.
    if (IsBusy()) {
        SetupDailyRow();
        return;
    }
    StartSequence(ExchangeDailyRow(paid));
}

Sequence QuestMenuController::ExchangeDailyRow(DailyReward paid) {
    SetOverlay(true);
    if (dailyRow) {
        Node& old = dailyRow->Root();
        // Picture and sound start as those for tickets, so a number outside the known types still
        // gives a burst.
        const char* picture = "icon_ticket";
        const char* sound = "Quest_Coins";
        // Declared outside the switch because picture may point into its text, which has to live
        // until the burst has been started.
        std::string potion;
        switch (static_cast<DailyRewardType>(paid.rewardType)) {
            case DailyRewardType::Gems:
                picture = "icon_gem";
                sound = "Quest_Gems";
                break;
            case DailyRewardType::Coins: picture = "icon_coin"; break;
            case DailyRewardType::Tickets: break;
            case DailyRewardType::Potions:
                potion = std::string("potion_") + PotionController::SpriteKey(static_cast<PotionType>(paid.potionType));
                picture = potion.c_str();
                sound = "Potion_Buy";
                break;
        }
        sounds.Play(sound);
        RewardBurst::Play(*root, old.Position() + Vec2{235, 0}, picture, tweens);
        co_await Wait(BURST_SECONDS);
        tweens.MoveX(old, old.Position().x + ROW_OUT_X, ROW_OUT_SECONDS);
        co_await Wait(ROW_OUT_SECONDS);
        tweens.KillTweensOf(dailyRow->Root());
        dailyRow->Root().Destroy();
        dailyRow.reset();
    }
    // The old row was reset above, so this builds a new one showing the offer that now stands,
    // ready to slide in.
    DailyRewardEntryController& fresh = SetupDailyRow();
    fresh.Root().SetPosition(0, ROW_IN_FROM_Y);
    tweens.MoveY(fresh.Root(), AnchorY(1), ROW_IN_SECONDS);
    co_await Wait(ROW_IN_SECONDS);
    fresh.Root().SetPosition(0, AnchorY(1));
    SetOverlay(false);
}

}  // namespace delvyn
