/*
 * Draws one calendar tile and collects its rewards. Setup compares the tile's day with the login
 * streak and picks the past, present or future look; only the present day can show the collect
 * button. A tap goes to CollectReward, which asks the daily service first and pays out the show
 * only if it agrees. After the front, Flip turns the tile and ShowBack offers the second reward;
 * after the back, ShowBack runs again and draws the collected state.
 */
#include "town/RewardEntryController.h"

#include "audio/SoundCues.h"
#include "common/RichTextColor.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "profile/DailyLoginController.h"
#include "shell/NewTopBarController.h"
#include "town/RewardBurst.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// The order must match COIN_BACKGROUND, GEM_BACKGROUND and BACK_BACKGROUND, which index this table
// directly.
constexpr Color BACKGROUNDS[] = {
    {0.42f, 0.30f, 0.14f, 1.0f},  // a coin day: warm bronze
    {0.20f, 0.24f, 0.46f, 1.0f},  // a gem day: night blue
    {0.52f, 0.40f, 0.62f, 1.0f},  // the back: the second helping
};
constexpr Color TODAY_RIM{1.0f, 0.80f, 0.33f, 1.0f};
constexpr Color DARK{0.0f, 0.0f, 0.0f, 0.55f};

// A reward section: a glow behind a picture, the amount under it.
Node& Section(Node& parent, const std::string& name, const std::string& picture, Color glow) {
    // ShowSide later finds the glow, picture and amountText children by these names, so a rename
    // has to be made in both places.
    Node& section = parent.AddChild(name);
    section.SetSize(RewardEntryController::WIDTH, 200);
    section.SetPosition(0, 10);
    Node& halo = UiKit::Icon(section, "glow", UiKit::CIRCLE, {130, 130});
    halo.GetImage()->tint = Color{glow.r, glow.g, glow.b, 0.35f};
    halo.SetPosition(0, -35);
    UiKit::Icon(section, "picture", picture, {90, 90}).SetPosition(0, -35);
    UiKit::Label(section, "amountText", "", {RewardEntryController::WIDTH, 50}, 38).SetPosition(0, 50);
    return section;
}

// Pictures by amount: a coin pile from 150 coins; gem pictures for up to 19, up to 99, and 100 or more.
float CoinPictureSize(int amount) { return amount >= 150 ? 110.0f : 84.0f; }
float GemPictureSize(int amount) { return amount >= 100 ? 120.0f : amount >= 20 ? 100.0f : 80.0f; }
}  // namespace

RewardEntryController::RewardEntryController(Node& parent, DailyLoginController& dailyService, NewTopBarController& bar,
                                             SoundCues& cues, TweenRunner& tweenRunner)
    : dailies(dailyService), topBar(bar), sounds(cues), tweens(tweenRunner) {
    root = &UiKit::Panel(parent, "day", {WIDTH, HEIGHT}, BACKGROUNDS[COIN_BACKGROUND]);
    dayLabel = &UiKit::Label(*root, "dayLabel", "", {WIDTH, 50}, 34);
    dayLabel->SetPosition(0, -118);
    coinSection = &Section(*root, "coinSection", "icon_coin", UiPalette::Coin());
    gemSection = &Section(*root, "gemSection", "icon_gem", UiPalette::Gem());
    claimShield = &UiKit::Icon(*root, "claimShield", UiKit::CIRCLE, {150, 150});
    claimShield->GetImage()->tint = Color{1.0f, 0.80f, 0.33f, 0.25f};
    claimShield->SetPosition(0, -10);
    claimImage = &UiKit::Panel(*root, "claimImage", {WIDTH - 20, 66}, UiPalette::Good());
    claimImage->SetPosition(0, 113);
    darkOverlay = &UiKit::Panel(*root, "darkOverlay", {WIDTH, HEIGHT}, DARK);
    checkMark = &UiKit::Icon(*root, "checkMark", "daily_check", {110, 110});
    collectButton = &UiKit::Button(*root, "collectButton", "COLLECT", {WIDTH - 30, 60}, [this] { CollectReward(); });
    collectButton->SetPosition(0, 113);
}

// Flip's callback captures this tile, so a turn still running must be stopped before the tile
// goes.
RewardEntryController::~RewardEntryController() { tweens.KillTweensOf(*root); }

void RewardEntryController::ShowSide(const DailyLoginReward& reward, int backgroundIndex) {
    background = backgroundIndex;
    root->GetImage()->tint = BACKGROUNDS[backgroundIndex];
    const bool gems = reward.rewardType == DailyLoginRewardType::Gems;
    coinSection->SetActive(!gems);
    gemSection->SetActive(gems);
    Node& section = gems ? *gemSection : *coinSection;
    const float size = gems ? GemPictureSize(reward.amount) : CoinPictureSize(reward.amount);
    section.Find("picture")->SetSize(size, size);
    // The glow keeps its proportion to the picture: 150 coins give a picture of 110 and a glow of
    // 159.5, 99 gems give 100 and 145.
    section.Find("glow")->SetSize(size * 1.45f, size * 1.45f);
    section.Find("amountText")->GetText()->SetText(Colorize(std::to_string(reward.amount), gems ? GEM_COLOR : COIN_COLOR));
}

void RewardEntryController::Setup(const DailyLoginReward& frontReward, const DailyLoginReward& backReward, int dayNumber) {
    front = frontReward;
    back = backReward;
    day = dayNumber;
    showingBack = false;
    root->SetName("day" + std::to_string(day));
    dayLabel->GetText()->SetText("DAY " + std::to_string(day));
    ShowSide(front, front.rewardType == DailyLoginRewardType::Gems ? GEM_BACKGROUND : COIN_BACKGROUND);
    // Everything that depends on the day's state starts off, so the branches below need only
    // switch on what applies. A future day switches on nothing.
    for (Node* off : {claimImage, claimShield, darkOverlay, collectButton}) off->SetActive(false);
    checkMark->SetActive(false);

    const int streak = dailies.LoginStreak();
    // With a streak of 3, day 2 is past, day 3 is today and day 4 is still to come.
    today = day == streak;
    if (today) {
        root->SetScale(1.0f);
        dayLabel->GetText()->SetColor(TODAY_RIM);
        // A front collected earlier opens straight on the back, without the flip. In any state
        // other than COLLECTED or READY, today's tile keeps its front and has no button.
        if (dailies.StreakReady() == DailyLoginController::COLLECTED) {
            ShowBack();
        } else if (dailies.StreakReady() == DailyLoginController::READY) {
            claimImage->SetActive(true);
            collectButton->SetActive(true);
        }
        return;
    }
    root->SetScale(OTHER_DAY_SCALE);
    dayLabel->GetText()->SetColor(UiPalette::Text());
    const bool past = day < streak;
    checkMark->SetActive(past);
    darkOverlay->SetActive(past);
}

void RewardEntryController::ShowBack() {
    showingBack = true;
    ShowSide(back, BACK_BACKGROUND);
    // The state is read afresh on each call, so the same method draws the back both before and
    // after it is collected.
    const bool collected = dailies.BackSide() == DailyLoginController::BACK_COLLECTED;
    claimImage->SetActive(!collected);
    claimShield->SetActive(!collected);
    darkOverlay->SetActive(collected);
    checkMark->SetActive(collected);
    collectButton->SetActive(!collected);
    // Moves the check behind no other child of the tile, including a burst that Pay has just
    // added.
    checkMark->SetAsLastSibling();
}

bool RewardEntryController::CanCollect() const { return collectButton->ActiveSelf(); }

// Only shows the payment: both callers have already had the reward granted by the daily service,
// so the top bar is refreshed after the grant.
void RewardEntryController::Pay(const DailyLoginReward& reward) {
    const bool gems = reward.rewardType == DailyLoginRewardType::Gems;
    RewardBurst::Play(*root, {0, -10}, gems ? "icon_gem" : "icon_coin", tweens);
    sounds.Play(gems ? "Quest_Gems" : "Quest_Coins");
    if (gems) topBar.UpdateTownGems();
    else topBar.UpdateTownCoins();
}

void RewardEntryController::CollectReward() {
    // The button goes at once: a second tap collects nothing.
    collectButton->SetActive(false);
    if (!showingBack) {
        // A refusal ends here with no burst, sound or flip, and the button stays off until Setup
        // or ShowBack switches it on.
        if (!dailies.CollectFront()) return;
        Pay(front);
        claimImage->SetActive(false);
        // The back's button appears only at the turn's midpoint, so the tile offers nothing to
        // collect during the first half.
        Flip();
        return;
    }
    if (!dailies.CollectBack()) return;
    Pay(back);
    ShowBack();
}

// The tile turns on its edge and shows its back at the turn's midpoint.
void RewardEntryController::Flip() {
    tweens.KillTweensOf(*root);
    // Each half takes 0.15 of the 0.3 seconds. The width shrinks to zero, the sides change while
    // nothing can be seen, and the width grows back to full.
    tweens.Scale(*root, Vec2{0.0f, 1.0f}, FLIP_SECONDS / 2).OnComplete([this] {
        ShowBack();
        tweens.Scale(*root, Vec2{1.0f, 1.0f}, FLIP_SECONDS / 2);
    });
}

}  // namespace delvyn
