/*
 * Builds the daily rewards page and its row of day tiles, and scrolls that row to today. Setup
 * replaces all tiles from the current streak and has to run before MoveToCurrentDay, which moves
 * their shared parent and hides the tiles that fall outside the row. Today depends on the tiles
 * too and gives null until they exist.
 */
#include "town/DailyRewardContentController.h"

#include <cmath>

#include "platform/World.h"
#include "profile/DailyLoginController.h"
#include "town/RewardEntryController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr Color INK{0.36f, 0.22f, 0.10f, 1.0f};
}  // namespace

DailyRewardContentController::DailyRewardContentController(Node& parent, DailyLoginController& dailyService,
                                                           NewTopBarController& bar, SoundCues& cues,
                                                           TweenRunner& tweenRunner)
    : dailies(dailyService), topBar(bar), sounds(cues), tweens(tweenRunner) {
    root = &UiKit::Screen(parent, "dailiesMenu");
    Node& header = UiKit::Label(*root, "headerText", "DAILY REWARDS", {800, 110}, 72);
    header.SetPosition(0, -640);
    header.GetText()->SetColor(INK);
    UiKit::Icon(*root, "calendarIcon", "daily_calendar", {170, 170}).SetPosition(0, -450);
    streakText = &UiKit::Label(*root, "streakText", "", {800, 70}, 48);
    streakText->SetPosition(0, -310);
    streakText->GetText()->SetColor(INK);
    // The node names "row" and "content" are part of the tile path the automation console reports.
    Node& row = UiKit::Panel(*root, "row", {ROW_WIDTH + 40, 380}, Color{0.36f, 0.22f, 0.10f, 0.35f});
    row.SetPosition(0, -20);
    content = &row.AddChild("content");
    Node& hint = UiKit::Label(*root, "hintText",
                              "Come back every day: the rewards grow with your streak.\n"
                              "Collect a day, and its tile turns over to pay once more.",
                              {900, 140}, 34);
    hint.SetPosition(0, 280);
    hint.GetText()->SetColor(INK);
    root->SetActive(false);
}

// Defined here because destroying the tiles needs the full RewardEntryController type, which this
// source includes.
DailyRewardContentController::~DailyRewardContentController() = default;

DailyRewardContentController& DailyRewardContentController::Instance() {
    return delvyn::Instance<DailyRewardContentController>();
}

int DailyRewardContentController::FirstDayShown() const {
    const int streak = dailies.LoginStreak();
    // The row starts DAYS_BEFORE days ahead of the streak's day but not below day 1: a streak of
    // DAYS_BEFORE + 1 still starts at 1, and one more starts at 2.
    return streak > DAYS_BEFORE ? streak - DAYS_BEFORE : 1;
}

void DailyRewardContentController::Setup() {
    // The tiles let go of their nodes' tweens before the nodes go.
    std::vector<Node*> old;
    // The nodes are noted first because they can only be reached through the tiles, which clear()
    // deletes.
    for (const auto& tile : tiles) old.push_back(&tile->Root());
    tiles.clear();
    for (Node* node : old) node->Destroy();

    const int streak = dailies.LoginStreak();
    streakText->GetText()->SetText(streak > 0 ? "STREAK: DAY " + std::to_string(streak) : "YOUR STREAK STARTS TODAY");
    const int first = FirstDayShown();
    const float padding = streak <= 1 ? YOUNG_STREAK_PADDING : 0.0f;
    for (int day = first; day < first + DAYS_SHOWN; ++day) {
        auto tile = std::make_unique<RewardEntryController>(*content, dailies, topBar, sounds, tweens);
        const DailyLoginReward reward = dailies.Calendar().GetRewardByStreakAmount(day);
        // The same reward is passed for both arguments, so the day pays the same amount each time.
        tile->Setup(reward, reward, day);
        tile->Root().SetPosition(padding + TILE_SPACING * static_cast<float>(day - first), 0);
        tiles.push_back(std::move(tile));
    }
    // Cancels the padding added to the tiles, so the first one sits at the row's centre until
    // MoveToCurrentDay scrolls.
    content->SetPosition(-padding, 0);
}

RewardEntryController* DailyRewardContentController::Today() const {
    RewardEntryController* today = nullptr;
    for (const auto& tile : tiles) {
        if (tile->IsToday()) today = tile.get();
    }
    return today;
}

void DailyRewardContentController::MoveToCurrentDay() {
    if (tiles.empty()) return;
    const RewardEntryController* focus = Today();
    // If no tile is today's, the first one is centred instead.
    if (!focus) focus = tiles.front().get();
    const float x = -focus->Root().Position().x;
    content->SetPosition(x, 0);
    for (const auto& tile : tiles) {
        const float shownAt = x + tile->Root().Position().x;
        // A tile stays visible only if it fits wholly inside the row. In a row five spacings wide
        // the limit is two spacings either side of the centre, so five tiles show; the extra 1
        // keeps rounding from dropping the outermost ones.
        tile->Root().SetActive(std::abs(shownAt) <= (ROW_WIDTH - TILE_SPACING) / 2 + 1.0f);
    }
}

}  // namespace delvyn
