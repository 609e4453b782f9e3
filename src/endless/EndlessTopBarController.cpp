/*
 * Drives the endless numbers in the top bar: coins and score that count towards a new value, a
 * ticket total, and a round glow that fills with progress. The counts and the fill run as
 * sequences that wake every STEP_SECONDS. Each kind has a run counter that goes up when a new run
 * starts, so an older sequence sees after its wait that it is out of date and stops. If a sequence
 * can't be started, the final state is shown at once.
 */
#include "endless/EndlessTopBarController.h"

#include <algorithm>
#include <cmath>

#include "common/TextFormat.h"
#include "endless/EndlessEvents.h"
#include "platform/Settings.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "shell/NewTopBarController.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float GLOW_SIZE = 120.0f;
constexpr Vec2 PROGRESS_AT{-110.0f, 18.0f};  // between the score and the blue coins
constexpr Vec2 BURST_AT{110.0f, 200.0f};     // hanging under the ticket counter

// Rounded down, so 1234.9 on the way up is still shown as 1234.
std::string Shown(float value) { return WithThousands(static_cast<long long>(std::floor(value))); }
}  // namespace

EndlessTopBarController::EndlessTopBarController(NewTopBarController& topBar, EndlessEvents& endlessEvents,
                                                 PlayerController& playerService, KeyValueStore& store)
    : events(endlessEvents),
      players(playerService),
      settings(store),
      endlessStats(&topBar.EndlessStats()),
      coinsText(&RequireText(topBar.EndlessNumbers(), "blueCoinsText")),
      ticketsText(&RequireText(topBar.EndlessNumbers(), "ticketsText")),
      scoreText(&RequireText(topBar.EndlessStats(), "scoreText")),
      blueCoins(RequireNode(topBar.EndlessNumbers(), "blueCoinsText")),
      tickets(RequireNode(topBar.EndlessNumbers(), "ticketsText")),
      burst(topBar.GetNode()) {
    // The progress nodes must exist first, because ResetTopBar writes to both glows.
    BuildProgress(topBar.EndlessStats());
    burst.Root().SetPosition(BURST_AT);
    ResetTopBar();
}

void EndlessTopBarController::BuildProgress(Node& stats) {
    progress = &stats.AddChild("progress");
    progress->SetPosition(PROGRESS_AT);
    progress->SetSize(GLOW_SIZE, GLOW_SIZE);
    Node& track = UiKit::Panel(*progress, "track", {GLOW_SIZE, GLOW_SIZE}, UiPalette::PanelDark());
    track.GetImage()->sprite = UiKit::CIRCLE;
    dullGlow = &UiKit::Panel(*progress, "dullGlow", {GLOW_SIZE, GLOW_SIZE}, Color{0.55f, 0.45f, 0.20f, 1.0f});
    dullGlow->GetImage()->sprite = UiKit::CIRCLE;
    brightGlow = &UiKit::Panel(*progress, "brightGlow", {GLOW_SIZE + 24.0f, GLOW_SIZE + 24.0f}, UiPalette::Gold());
    brightGlow->GetImage()->sprite = UiKit::CIRCLE;
    infinityText = &UiKit::Label(*progress, "infinityText", "\xE2\x88\x9E", {GLOW_SIZE, GLOW_SIZE}, 84);
    infinityText->GetText()->SetColor(UiPalette::Text());
}

void EndlessTopBarController::ResetTopBar() {
    StopAllSequences();
    ++coinRuns;
    ++scoreRuns;
    ++fillRuns;
    coinsText->SetText("0");
    ticketsText->SetText("0");
    scoreText->SetText("0");
    localScore = 0;
    dullGlow->GetImage()->fill = 0.0f;
    dullGlow->SetActive(true);
    brightGlow->SetActive(false);
    burst.TurnOff();
}

void EndlessTopBarController::CountCoins(int start, int change) {
    const int run = ++coinRuns;
    coinsText->SetText(WithThousands(start));
    if (change == 0 || !StartSequence(Count(*coinsText, start, start + change, COIN_STEPS, coinRuns, run))) {
        coinsText->SetText(WithThousands(start + change));
    }
}

void EndlessTopBarController::ShowTickets(int total) { ticketsText->SetText(std::to_string(total)); }

void EndlessTopBarController::CountScore(int total) {
    const int from = localScore;
    // The field takes the target at once, not the number on screen. If 500 arrives while the text
    // is still counting from 0 to 300, the new count starts at 300.
    localScore = total;
    const int run = ++scoreRuns;
    const int steps = total >= from ? SCORE_RISING_STEPS : SCORE_FALLING_STEPS;
    if (total == from || !StartSequence(Count(*scoreText, from, total, steps, scoreRuns, run))) {
        scoreText->SetText(WithThousands(total));
    }
}

// Every STEP_SECONDS the shown value moves one step; the step that reaches or passes the target
// shows the target itself. Each step is worked out from the start, so no rounding piles up.
Sequence EndlessTopBarController::Count(RichText& text, int from, int target, int steps, const int& runs, int run) {
    // From 100 to 400 in 4 steps the step is 75: the text shows 175, 250, 325 and then 400. The
    // counter runs is a reference so that each wake-up sees its present value, while run keeps the
    // value this count started with; text and runs must therefore outlive the sequence.
    const float step = static_cast<float>(target - from) / static_cast<float>(steps);
    for (int i = 1;; ++i) {
        co_await Wait(STEP_SECONDS);
        if (runs != run) co_return;
        const float shown = static_cast<float>(from) + step * static_cast<float>(i);
        const bool passed = step > 0.0f ? shown >= static_cast<float>(target) : shown <= static_cast<float>(target);
        if (passed) break;
        text.SetText(Shown(shown));
    }
    text.SetText(WithThousands(target));
}

void EndlessTopBarController::UpdateDullGlow(int currentIndex, int totalIndex) {
    // Raised before the early return, so that a fill under way can't overwrite the emptied glow.
    ++fillRuns;
    if (currentIndex <= 0 || totalIndex <= 0) {
        dullGlow->GetImage()->fill = 0.0f;
        brightGlow->SetActive(false);
        return;
    }
    // An index of 3 out of 4 gives a target of 0.75, not cleared; 5 out of 4 is capped at 1 and
    // counts as cleared.
    const float target = std::min(1.0f, static_cast<float>(currentIndex) / static_cast<float>(totalIndex));
    const bool cleared = currentIndex >= totalIndex;
    if (!StartSequence(FillGlow(target, cleared))) {
        dullGlow->GetImage()->fill = target;
        brightGlow->SetActive(cleared);
        OfferGlowTutorial(target);
    }
}

Sequence EndlessTopBarController::FillGlow(float target, bool cleared) {
    const int run = fillRuns;
    Image& fill = *dullGlow->GetImage();
    const float start = fill.fill;
    // The loop can compare floats exactly, since min hands back target itself at the end. A glow
    // already at the target skips the waits, and one above it drops there after a single wait.
    for (int i = 1; fill.fill != target; ++i) {
        co_await Wait(STEP_SECONDS);
        if (fillRuns != run) co_return;
        const float next = start + FILL_STEP * static_cast<float>(i);
        // Clamped to the target from either side, so a fill that started past it lands on it too.
        fill.fill = start <= target ? std::min(next, target) : target;
    }
    brightGlow->SetActive(cleared);
    OfferGlowTutorial(target);
}

void EndlessTopBarController::OfferGlowTutorial(float target) {
    if (target <= GLOW_TUTORIAL_AFTER || target >= 1.0f) return;
    if (settings.GetInt(GLOW_FIRST, 0) != 0) return;
    // Only on the first attempt: an attempt is counted when it ends.
    if (players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS) != 0) return;
    // Stored before the event goes out, so a listener that updates the glow again doesn't set off
    // a second offer. The range and attempt checks return without storing it, so a later fill can
    // still make the offer.
    settings.SetInt(GLOW_FIRST, 1);
    events.firstGlow.Emit(*dullGlow, *infinityText);
}

void EndlessTopBarController::ExplodeStart(int count) { burst.ExplodeStart(count); }

void EndlessTopBarController::TurnOff() { burst.TurnOff(); }

// These read the texts on screen, so during a count they give the number reached so far, not the
// target.
const std::string& EndlessTopBarController::CoinsText() const { return coinsText->Text(); }
const std::string& EndlessTopBarController::TicketsText() const { return ticketsText->Text(); }
const std::string& EndlessTopBarController::ScoreText() const { return scoreText->Text(); }
float EndlessTopBarController::Fill() const { return dullGlow->GetImage()->fill; }

std::vector<Node*> EndlessTopBarController::TutorialObjects() const {
    Node* numbers = blueCoins.Parent();
    // Each counter takes three places in the list: score, tickets, then blue coins. The last two
    // have two nodes each, so nullptr keeps their third place.
    return {endlessStats->FindChild("scoreLabel"),
            endlessStats->FindChild("scoreText"),
            progress,
            numbers->FindChild("ticketIcon"),
            &tickets,
            nullptr,
            numbers->FindChild("blueCoinIcon"),
            &blueCoins,
            nullptr};
}

}  // namespace delvyn
