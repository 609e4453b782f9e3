#pragma once
// The run's two-layer experience bar: the lower layer is the progress banked before the run, the
// upper one grows with the run's experience. On leaving alive the banked layer catches up level by
// level, each level reached paying its reward; on death the run's layer drains back. The bars move
// in the frame loop (a FrameSystem), which also tells the fast-forward when a bar arrives. Its nodes
// are built by DungeonScreenLayout under "dungeon/expBar".
#include <functional>

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace delvyn {

struct RunEvents;

class DungeonExpUIController : public SequenceOwner, public FrameSystem {
public:
    static constexpr float FULL_PARTICLES_SECONDS = 1.0f;
    static constexpr float LEVEL_UP_PAUSE_SECONDS = 0.5f;

    DungeonExpUIController(Node& expBar, Engine& engine, RunEvents& events);
    ~DungeonExpUIController() override;

    float inGameSpeed = 0.366f;
    float endGameSpeed = 0.25f;
    float deathDrainSpeed = 0.123f;

    int currentExp = 0;
    int currentLevel = 0;
    int currentExpRequired = 0;
    int startingExp = 0;
    int startingLevel = 0;
    int startingCurrentExpRequired = 0;
    int finalExp = 0;
    float goalFill = 0.0f;
    float overflowExp = 0.0f;
    bool incrementDungeonExp = false;
    bool incrementCurrentExp = false;
    bool decrementDungeonExp = false;
    std::function<void()> afterFinalExpGain;
    std::function<void()> afterDeath;

    void Setup(int level, int exp, int expRequired);
    void AddExperienceNewSystem(int exp);
    void StartEndExperienceNewSystem(std::function<void()> afterExpGain);
    void LoseExpAfterDeathNewSystem(std::function<void()> onDeathFinish);
    void TopBarLeave();

    float PlayerCurrentExpFill() const { return playerCurrentExpBar->fill; }
    float DungeonExpFill() const { return dungeonExpBar->fill; }
    bool IsMoving() const { return incrementDungeonExp || incrementCurrentExp || decrementDungeonExp; }
    int LevelUpsShown() const { return levelUpsShown; }

    // Level-up rewards for reaching level L.
    static int RewardGems(int level);
    static int RewardCoins(int level);

    // FrameSystem.
    void Advance(float scaledDelta, float unscaledDelta) override;
    double SecondsToNextEvent(float timeScale) const override;
    bool Animating(float timeScale) const override { return IsMoving() && timeScale > 0.0f; }

private:
    void AdvanceRunBar(float delta);
    void AdvanceBankedBar(float delta);
    void AdvanceDrain(float delta);
    float RunBarTarget() const;
    float BankedBarTarget() const;
    Sequence ShowFullParticles();
    Sequence LevelUp();
    void LoopEndExperienceNewSystem();
    int RequirementOf(int level) const;

    Engine& engine;
    RunEvents& events;
    Node* container;
    Image* playerCurrentExpBar;
    Image* dungeonExpBar;
    RichText* levelText;
    Node* glow;
    Node* fullBarParticles;
    Node* levelUpParticles;
    Animator* dungeonExpAnimator;
    // Integer truth of whether the banked bar's goal completes the level: a float sum of fills may
    // land a hair below 1 when the experience exactly fills it.
    bool goalCompletesLevel = false;
    int levelUpsShown = 0;
    // A bar set moving during a frame moves from the next frame on: this frame's time passed before
    // it started (a fast-forwarded frame may be long).
    bool startedThisFrame = false;
};

}  // namespace delvyn
