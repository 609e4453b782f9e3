/*
 * Moves two experience bars: the run bar, which grows as experience is won, and the banked bar,
 * which catches up at the end of a run and levels the player up. The public calls only set a goal,
 * flags and a callback; Advance does the moving frame by frame. All motions share goalFill, so
 * they are meant to run one at a time. Setup comes first, as it gives both bars their starting
 * fill and level.
 */
#include "run/DungeonExpUIController.h"

#include <algorithm>

#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "profile/PlayerController.h"
#include "run/RunEvents.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// The result is not capped: 150 of 100 gives 1.5, and callers limit it where a bar is drawn. A
// requirement of 0 or less gives an empty bar instead of a division by zero.
float FillOf(float exp, int required) { return required > 0 ? exp / static_cast<float>(required) : 0.0f; }
}  // namespace

DungeonExpUIController::DungeonExpUIController(Node& expBar, Engine& e, RunEvents& runEvents)
    : engine(e),
      events(runEvents),
      container(&expBar),
      playerCurrentExpBar(&RequireImage(expBar, "playerCurrentExpBar")),
      dungeonExpBar(&RequireImage(expBar, "dungeonExpBar")),
      levelText(&RequireText(expBar, "levelText")),
      glow(&RequireNode(expBar, "glow")),
      fullBarParticles(&RequireNode(expBar, "fullBarParticles")),
      levelUpParticles(&RequireNode(expBar, "levelUpParticles")),
      dungeonExpAnimator(&RequireAnimator(expBar, "dungeonExpBar")) {
    RequireAnimator(expBar, "");
    engine.AddSystem(*this);
}

// The engine calls Advance on registered systems, so this must be removed before it is gone, and
// the engine has to outlive it.
DungeonExpUIController::~DungeonExpUIController() { engine.RemoveSystem(*this); }

int DungeonExpUIController::RequirementOf(int level) const {
    return AssetStorage::Instance().GetExpRequiredByLevel(level);
}

// Integer division steps the reward every five levels: level 13 gives 13 / 5 = 2, so 10 gems.
// Levels below 5 would give 0 and are raised to 5; the cap of 50 is reached at level 50. Coins
// step the same way, from 25 up to 500 at level 100.
int DungeonExpUIController::RewardGems(int level) { return std::clamp((level / 5) * 5, 5, 50); }

int DungeonExpUIController::RewardCoins(int level) { return std::clamp((level / 5) * 25, 25, 500); }

void DungeonExpUIController::Setup(int level, int exp, int expRequired) {
    // A LevelUp still in its pause would otherwise wake later and set the banked bar moving on the
    // new values. Callbacks still pending are dropped below without being called.
    StopAllSequences();
    glow->SetActive(false);
    fullBarParticles->SetActive(false);
    levelUpParticles->SetActive(false);
    levelText->SetText(WithThousands(level));
    currentExp = startingExp = finalExp = exp;
    currentLevel = startingLevel = level;
    currentExpRequired = startingCurrentExpRequired = expRequired;
    const float fill = std::min(FillOf(static_cast<float>(exp), expRequired), 1.0f);
    playerCurrentExpBar->fill = fill;
    dungeonExpBar->fill = fill;
    incrementDungeonExp = incrementCurrentExp = decrementDungeonExp = false;
    afterFinalExpGain = nullptr;
    afterDeath = nullptr;
    overflowExp = 0.0f;
    goalFill = fill;
    goalCompletesLevel = false;
    levelUpsShown = 0;
}

void DungeonExpUIController::AddExperienceNewSystem(int exp) {
    const int a = currentExp + exp;
    currentExp = finalExp = a;
    currentExpRequired = RequirementOf(currentLevel);
    // While the bar still moves toward an earlier goal, the new experience goes on top of that goal.
    const float base = incrementDungeonExp ? goalFill : dungeonExpBar->fill;
    // The goal may pass 1 and is capped only by RunBarTarget. With the bar at 0.5 on its way to
    // 0.6, winning 20 of 100 gives a goal of 0.8; starting from the fill would lose the 0.1 not
    // yet drawn.
    goalFill = base + FillOf(static_cast<float>(exp), currentExpRequired);
    overflowExp = a > currentExpRequired ? static_cast<float>(a - currentExpRequired) : 0.0f;
    incrementDungeonExp = true;
    startedThisFrame = true;
}

void DungeonExpUIController::StartEndExperienceNewSystem(std::function<void()> afterExpGain) {
    afterFinalExpGain = std::move(afterExpGain);
    currentExp = startingExp;
    currentExpRequired = RequirementOf(currentLevel);
    // Starts from the banked bar's own fill and adds all the run won. From 80 with 130 at the end
    // and 100 required, the goal is 0.8 + 0.5 = 1.3, 30 overflows and the level is completed.
    goalFill = playerCurrentExpBar->fill + FillOf(static_cast<float>(finalExp - startingExp), currentExpRequired);
    overflowExp = finalExp > currentExpRequired ? static_cast<float>(finalExp - currentExpRequired) : 0.0f;
    // Reaching the requirement exactly completes the level too, with no overflow. The flag is
    // taken from whole numbers because the summed fill could round to just under 1 and miss the
    // level-up.
    goalCompletesLevel = finalExp >= currentExpRequired;
    incrementDungeonExp = false;
    incrementCurrentExp = true;
    startedThisFrame = true;
}

void DungeonExpUIController::LoseExpAfterDeathNewSystem(std::function<void()> onDeathFinish) {
    afterDeath = std::move(onDeathFinish);
    // The banked fill is the floor of the drain, so only what the run added is lost.
    goalFill = playerCurrentExpBar->fill;
    dungeonExpAnimator->SetTrigger("death");
    incrementDungeonExp = false;
    incrementCurrentExp = false;
    decrementDungeonExp = true;
    startedThisFrame = true;
}

void DungeonExpUIController::TopBarLeave() { container->GetAnimator()->SetTrigger("end"); }

// ---------------------------------------------------------------- bars in the frame loop

float DungeonExpUIController::RunBarTarget() const { return std::min(goalFill, 1.0f); }

float DungeonExpUIController::BankedBarTarget() const { return goalCompletesLevel ? 1.0f : std::min(goalFill, 1.0f); }

void DungeonExpUIController::Advance(float scaledDelta, float) {
    // Skips one frame after a start, so the frame that started a motion does not also move it. The
    // return holds back every bar, not just the new one.
    if (startedThisFrame) {
        startedThisFrame = false;
        return;
    }
    if (incrementDungeonExp) AdvanceRunBar(scaledDelta);
    if (incrementCurrentExp) AdvanceBankedBar(scaledDelta);
    if (decrementDungeonExp) AdvanceDrain(scaledDelta);
}

void DungeonExpUIController::AdvanceRunBar(float delta) {
    const float target = RunBarTarget();
    // Capping at the target makes the fill land on it exactly, so the test below is reliable
    // despite float steps.
    dungeonExpBar->fill = std::min(dungeonExpBar->fill + inGameSpeed * delta, target);
    if (dungeonExpBar->fill < target) return;
    incrementDungeonExp = false;
    // The run bar shows the current level only; the rest waits in overflowExp.
    if (target >= 1.0f) StartSequence(ShowFullParticles());
}

void DungeonExpUIController::AdvanceBankedBar(float delta) {
    const float target = BankedBarTarget();
    playerCurrentExpBar->fill = std::min(playerCurrentExpBar->fill + endGameSpeed * delta, target);
    if (playerCurrentExpBar->fill < target) return;
    // Cleared before the level-up or callback runs, since either may start the next motion and
    // clearing it later would cancel that.
    incrementCurrentExp = false;
    if (target >= 1.0f) {
        // The callback is kept through level-ups and runs only once the bar stops short of full,
        // after the last one.
        StartSequence(LevelUp());
        return;
    }
    // Moved to a local and cleared before the call, so a callback that calls Setup or starts
    // another gain neither destroys itself while running nor has its new callback wiped.
    std::function<void()> action = std::move(afterFinalExpGain);
    afterFinalExpGain = nullptr;
    if (action) action();
}

void DungeonExpUIController::AdvanceDrain(float delta) {
    dungeonExpBar->fill = std::max(dungeonExpBar->fill - deathDrainSpeed * delta, goalFill);
    if (dungeonExpBar->fill > goalFill) return;
    decrementDungeonExp = false;
    dungeonExpAnimator->SetTrigger("back");
    std::function<void()> action = std::move(afterDeath);
    afterDeath = nullptr;
    if (action) action();
}

// Gives the time until the nearest bar reaches its target, or -1 when none is moving or time
// stands still. A distance of 0.3 at speed 0.5 and time scale 2 takes 0.3 seconds.
double DungeonExpUIController::SecondsToNextEvent(float timeScale) const {
    // A bar that has just started takes its first step in the very next frame.
    if (startedThisFrame && IsMoving()) return 0.0;
    double best = -1.0;
    auto consider = [&](float distance, float speed) {
        if (speed <= 0.0f || timeScale <= 0.0f) return;
        const double seconds = std::max(0.0, static_cast<double>(distance) / speed) / timeScale;
        best = best < 0.0 ? seconds : std::min(best, seconds);
    };
    if (incrementDungeonExp) consider(RunBarTarget() - dungeonExpBar->fill, inGameSpeed);
    if (incrementCurrentExp) consider(BankedBarTarget() - playerCurrentExpBar->fill, endGameSpeed);
    if (decrementDungeonExp) consider(dungeonExpBar->fill - goalFill, deathDrainSpeed);
    return best;
}

// ---------------------------------------------------------------- sequences

Sequence DungeonExpUIController::ShowFullParticles() {
    fullBarParticles->SetActive(true);
    co_await Wait(FULL_PARTICLES_SECONDS);
    fullBarParticles->SetActive(false);
}

Sequence DungeonExpUIController::LevelUp() {
    playerCurrentExpBar->fill = 0.0f;
    currentLevel += 1;
    ++levelUpsShown;
    // Switching off and on again restarts the effect when several levels are gained in a row.
    levelUpParticles->SetActive(false);
    levelUpParticles->SetActive(true);
    events.effect.Emit("LevelUp", *container);
    PlayerController& players = PlayerController::Instance();
    // The level was raised above, so the rewards are those of the level just reached.
    players.AddGemsToPlayer(RewardGems(currentLevel));
    players.AddCoinsToPlayer(RewardCoins(currentLevel));
    levelText->SetText(WithThousands(currentLevel));
    // The next goal is set before the pause, but the banked bar stays at 0 until the flag is
    // raised again after it.
    LoopEndExperienceNewSystem();
    co_await WaitRealtime(LEVEL_UP_PAUSE_SECONDS);
    incrementCurrentExp = true;
    startedThisFrame = true;
}

// Carries the overflow into the new level. With 130 left and 100 required, the run bar shows full,
// the level completes again and 30 stays over; if the next level needs 120, the goal is 0.25 and
// the climb ends there. An exact fit leaves 0, so the following level starts and ends empty.
void DungeonExpUIController::LoopEndExperienceNewSystem() {
    currentExpRequired = RequirementOf(currentLevel);
    goalFill = FillOf(overflowExp, currentExpRequired);
    dungeonExpBar->fill = std::min(goalFill, 1.0f);
    goalCompletesLevel = overflowExp >= static_cast<float>(currentExpRequired);
    overflowExp = overflowExp > static_cast<float>(currentExpRequired)
                      ? overflowExp - static_cast<float>(currentExpRequired)
                      : 0.0f;
}

}  // namespace delvyn
