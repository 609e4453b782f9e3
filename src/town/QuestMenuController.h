#pragma once
// The quest board's page (one per World): a row per quest slot under the header, the swap popup,
// and the exchange that slides a claimed or swapped row away and the new quest's row in. Anchor 1
// is kept for the daily advertisement reward's row; anchors 2 to 4 hold the slots 1 to 3. Every
// claim and swap goes through the quest controller, which pays, charges and saves; the board
// refreshes the top bar's counters and the town's markers after it.
//
//   questMenu
//     headerText
//     anchor1                 (the daily ad reward's row, not on the board yet)
//     anchor2..anchor4
//     rows
//       questEntry1..3        (see QuestEntryController)
//     burst                   (while a claim pays)
//     overlay                 (blocks taps while rows change)
//     questSwapPopup          (see QuestSwapController)
#include <array>
#include <functional>
#include <memory>

#include "content/QuestRewardType.h"
#include "platform/Scene.h"

namespace delvyn {

class NewTopBarController;
class PlayerController;
class PopupStack;
class PotionConfirmMenuController;
class QuestController;
class QuestEntryController;
class QuestSwapController;
class SoundCues;
class TweenRunner;
struct Quest;

class QuestMenuController : public Behaviour {
public:
    static constexpr int SLOTS = 3;
    static constexpr float ANCHOR_TOP = -420.0f;
    static constexpr float ANCHOR_SPACING = 290.0f;
    static constexpr float BURST_SECONDS = 0.8f;
    static constexpr float ROW_OUT_X = 1500.0f;
    static constexpr float ROW_OUT_SECONDS = 1.0f;
    static constexpr float ROW_IN_FROM_Y = 2500.0f;  // below the screen: the new row rises into place
    static constexpr float ROW_IN_SECONDS = 0.75f;

    QuestMenuController(Node& parent, QuestController& quests, PlayerController& players, PopupStack& popups,
                        PotionConfirmMenuController& confirm, NewTopBarController& topBar, SoundCues& sounds,
                        TweenRunner& tweens);
    ~QuestMenuController() override;

    static QuestMenuController& Instance();

    // Asks for a rewarded advertisement and calls back once it has paid out (the ad service
    // waits its tenth of a second after the ad first). Empty where the game shows no
    // advertisements: the swap by advertisement then says so once and swaps nothing.
    std::function<void(std::function<void()> paidOut)> requestRewardedAd;

    void SetupQuestMenu();
    void RefreshQuests();
    void CompleteQuest(int pqID);
    void RemoveQuestPopupSpawn(int pqID);
    void ReplaceQuest(bool paidGems);
    void CompleteAdReward();
    void CallRewardedAd();

    Node& Root() const { return *root; }
    QuestEntryController* Entry(int pqID) const;
    QuestSwapController& Swap() const { return *swap; }
    // While rows change the board takes no taps.
    bool IsBusy() const;
    int StoredSlot() const { return storedSlot; }
    static float AnchorY(int anchor) { return ANCHOR_TOP + ANCHOR_SPACING * static_cast<float>(anchor - 1); }

private:
    QuestEntryController& EnsureRow(int pqID);
    void FillRow(int pqID, const Quest& quest, int progress);
    void PlayBurst(Node& row, const Quest& claimed);
    // Slides the slot's row away (after the claimed quest's burst, if any) and the new one in.
    Sequence ExchangeRow(int pqID, std::shared_ptr<const Quest> claimed);
    void SetOverlay(bool blocking);

    QuestController& quests;
    PlayerController& players;
    PotionConfirmMenuController& confirm;
    NewTopBarController& topBar;
    SoundCues& sounds;
    TweenRunner& tweens;
    Node* root;
    Node* rowsNode;
    Node* overlay;
    std::array<std::unique_ptr<QuestEntryController>, SLOTS> rows;
    std::unique_ptr<QuestSwapController> swap;
    int storedSlot = 0;
};

}  // namespace delvyn
