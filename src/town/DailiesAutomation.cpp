/*
 * Gives the automation console a view of the daily rewards and a way to move time for them.
 * Register adds a state provider and the "moveClock" command, both holding the World by reference,
 * so it must outlive their use. State looks its controllers up afresh on each call and tolerates
 * absent ones by leaving their keys out, except that without the daily login service the whole
 * result is an empty object.
 */
#include "town/DailiesAutomation.h"

#include "platform/AutomationConsole.h"
#include "platform/Json.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "profile/DailyLoginController.h"
#include "profile/GiftController.h"
#include "town/DailyRewardContentController.h"
#include "town/DailyRewardEntryController.h"
#include "town/GiftPopupController.h"
#include "town/QuestMenuController.h"
#include "town/QuestRewardsMenuController.h"
#include "town/RewardEntryController.h"

namespace delvyn {

namespace {
using nlohmann::json;

const char* CalendarRewardName(DailyLoginRewardType type) { return type == DailyLoginRewardType::Gems ? "Gems" : "Coins"; }

// Takes the type as a plain number, so it can be a value the enum does not name; such a value is
// reported as "Coins".
const char* AdRewardName(int type) {
    switch (static_cast<DailyRewardType>(type)) {
        case DailyRewardType::Coins: return "Coins";
        case DailyRewardType::Gems: return "Gems";
        case DailyRewardType::Potions: return "Potions";
        case DailyRewardType::Tickets: return "Tickets";
    }
    return "Coins";
}

json CalendarReward(const DailyLoginReward& reward) {
    return {{"type", CalendarRewardName(reward.rewardType)}, {"amount", reward.amount}};
}

json GiftJson(const Gift& gift) {
    return {
        {"id", gift.GiftID}, {"name", gift.Name}, {"message", gift.Message}, {"gems", gift.Gems}, {"coins", gift.Coins}};
}

json Calendar(const DailyRewardContentController& calendar) {
    json out = {{"firstDay", calendar.FirstDayShown()}};
    json shown = json::array();
    for (const auto& tile : calendar.Tiles()) {
        // Tiles scrolled out of the row are inactive rather than removed, so only active ones
        // count as in view.
        if (tile->Root().ActiveSelf()) shown.push_back(tile->Day());
    }
    out["daysInView"] = std::move(shown);
    // Today's tile may not exist, for instance before the calendar has been filled; "today" is
    // then left out.
    if (const RewardEntryController* today = calendar.Today()) {
        out["today"] = {{"day", today->Day()},
                        {"path", "questRewardsMenu/sheet/dailiesMenu/row/content/day" + std::to_string(today->Day())},
                        {"showingBack", today->ShowingBack()},
                        {"canCollect", today->CanCollect()},
                        {"background", today->Background()},
                        {"reward", CalendarReward(today->Reward())}};
    }
    return out;
}
}  // namespace

// Moves a manual wall clock by whole days and hours, either way (a new day, a device clock set
// wrong); frames and timers are not run through the gap.
static json MoveClock(World& world, const json& request) {
    // A cast from null gives null, so having no clock and having a clock that is not manual end in
    // the same refusal.
    auto* clock = dynamic_cast<ManualClock*>(world.TryGet<Clock>());
    if (!clock) return {{"ok", false}, {"error", "Only a manual clock can be moved."}};
    // A key that is absent or not a whole number counts as 0, which lets "days" and "hours" be
    // sent alone or together.
    const auto whole = [&request](const char* key) {
        const auto found = request.find(key);
        return found != request.end() && found->is_number_integer() ? found->get<int>() : 0;
    };
    if (!request.contains("days") && !request.contains("hours")) {
        return {{"ok", false}, {"error", "\"moveClock\" needs whole \"days\" or \"hours\"."}};
    }
    // Both parts are added with their signs: 1 day and -2 hours moves the clock 22 hours ahead,
    // and -1 day alone turns it back 24 hours.
    clock->SetUtc(clock->UtcNow() + std::chrono::days{whole("days")} + std::chrono::hours{whole("hours")});
    return {{"ok", true}, {"utc", WriteValue(clock->UtcNow())}};
}

void DailiesAutomation::Register(AutomationConsole& console, World& world) {
    console.AddStateProvider("dailies", [&world] { return State(world); });
    console.AddCommand("moveClock", [&world](const json& request) { return MoveClock(world, request); });
}

json DailiesAutomation::State(World& world) {
    json out = json::object();
    DailyLoginController* dailies = world.TryGet<DailyLoginController>();
    // The rest of the state is built around this service, so nothing is reported without it, gifts
    // included.
    if (!dailies) return out;
    out["streak"] = dailies->LoginStreak();
    out["streakReady"] = dailies->StreakReady();
    out["backSide"] = dailies->BackSide();
    out["todayReward"] = CalendarReward(dailies->TodayReward());
    // A day can pay twice: first while the streak reward is ready, then again once it is collected
    // and the tile's back side is ready. Collected with the back not ready is not claimable.
    out["claimable"] = dailies->StreakReady() == DailyLoginController::READY ||
                       (dailies->StreakReady() == DailyLoginController::COLLECTED &&
                        dailies->BackSide() == DailyLoginController::BACK_READY);
    const QuestRewardsMenuController* sheet = world.TryGet<QuestRewardsMenuController>();
    out["calendarOpen"] = sheet && sheet->ShowingDailies();
    // The calendar controller can exist while the sheet is closed or on another page, so its tiles
    // are described only while the sheet shows the dailies.
    if (const DailyRewardContentController* calendar = world.TryGet<DailyRewardContentController>();
        calendar && sheet && sheet->ShowingDailies()) {
        out["calendar"] = Calendar(*calendar);
    }

    // One copy of the offer supplies type, count and potion type, so the three belong to the same
    // reward.
    const DailyReward offer = dailies->GetCurrentDailyReward();
    json adRow = {{"leftToday", dailies->AdRewardsLeftToday()},
                  {"number", dailies->CurrentDailyRewardNumber()},
                  {"reward",
                   {{"type", AdRewardName(offer.rewardType)}, {"count", offer.count}, {"potionType", offer.potionType}}}};
    // The numbers above come from the service and these from the row on screen, so a script can
    // compare what is offered with what is displayed. "row" is absent when the quest board has no
    // such entry.
    if (const QuestMenuController* board = world.TryGet<QuestMenuController>()) {
        if (const DailyRewardEntryController* row = board->DailyEntry()) {
            adRow["row"] = {{"available", row->Available()},
                            {"holder", row->ShownHolder()},
                            {"countText", row->CountText()},
                            {"leftText", row->LeftText()}};
        }
    }
    out["adRow"] = std::move(adRow);

    if (const GiftController* gifts = world.TryGet<GiftController>()) {
        const std::optional<Gift> waiting = gifts->DoesPlayerGetGift();
        // No waiting gift is written as an explicit null, while an absent key means there is no
        // gift service.
        out["pendingGift"] = waiting ? GiftJson(*waiting) : json();
    }
    if (const GiftPopupController* popup = world.TryGet<GiftPopupController>()) {
        out["giftPopupOpen"] = popup->IsShowing();
        // The popup's gift is a pointer and is tested before being read; a closed popup reports
        // null whatever gift it last held.
        out["gift"] = popup->IsShowing() && popup->Shown() ? GiftJson(*popup->Shown()) : json();
    }
    return out;
}

}  // namespace delvyn
