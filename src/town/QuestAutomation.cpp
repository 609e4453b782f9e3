/*
 * Reports the state of the quest screens as JSON for the automation console. Register installs a
 * provider that calls State on each request, and State looks the controllers up in the world every
 * time, so the answer reflects what exists at that moment. Parts whose controller is absent are
 * left out instead of being reported as false.
 */
#include "town/QuestAutomation.h"

#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "town/QuestController.h"
#include "town/QuestEntryController.h"
#include "town/QuestExclaimationController.h"
#include "town/QuestMenuController.h"
#include "town/QuestRewardsMenuController.h"
#include "town/QuestSwapController.h"

namespace delvyn {

namespace {
using nlohmann::json;

const char* RewardName(QuestRewardType type) {
    switch (type) {
        case QuestRewardType::Coins: return "Coins";
        case QuestRewardType::Gems: return "Gems";
        case QuestRewardType::Potions: return "Potions";
    }
    // Reached only by a value outside the enum, which is reported as Coins.
    return "Coins";
}

json Slots(QuestController& quests, const QuestMenuController* board) {
    json slots = json::array();
    // Read once before the loop, so the slots are reported from a single reading of the progress.
    const auto progress = quests.GetPlayerQuestProgessions();
    for (int index = 1; index <= QuestController::SLOT_COUNT; ++index) {
        const int id = quests.GetQuestIDByPlayerQuestIndex(index);
        // Slots count from 1 but the progress list from 0, so slot 1 reads element 0; the list
        // must hold at least SLOT_COUNT elements.
        json slot = {{"slot", index}, {"id", id}, {"progress", progress[static_cast<std::size_t>(index - 1)]}};
        // A slot whose id matches no quest still appears, with its number, id and progress alone.
        if (auto quest = quests.GetQuestByID(id)) {
            slot["description"] = quest->Description;
            slot["goal"] = quest->Goal;
            slot["rewardType"] = RewardName(quest->RewardType);
            slot["amount"] = quest->Amount;
            slot["claimable"] = quests.IsClaimable(index);
        }
        if (const QuestEntryController* row = board ? board->Entry(index) : nullptr) {
            slot["row"] = {{"progressText", row->ProgressText()}, {"claimShown", row->ClaimShown()}};
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}
}  // namespace

void QuestAutomation::Register(AutomationConsole& console, World& world) {
    // The world is captured by reference and has to outlive the provider.
    console.AddStateProvider("quests", [&world] { return State(world); });
}

json QuestAutomation::State(World& world) {
    // Starts as an object, so a world without quests yields {} and not null.
    json out = json::object();
    QuestController* quests = world.TryGet<QuestController>();
    if (!quests) return out;
    const QuestMenuController* board = world.TryGet<QuestMenuController>();
    out["slots"] = Slots(*quests, board);
    if (const QuestExclaimationController* markers = world.TryGet<QuestExclaimationController>()) {
        out["markersShown"] = markers->IsShowing();
    }
    if (const QuestRewardsMenuController* sheet = world.TryGet<QuestRewardsMenuController>())
        out["boardOpen"] = sheet->IsOpen();
    if (board) {
        out["swapOpen"] = board->Swap().IsOpen();
        out["busy"] = board->IsBusy();
    }
    return out;
}

}  // namespace delvyn
