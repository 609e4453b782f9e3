#pragma once
// The guide's walk-throughs: the one place that shows a sequence of steps in speech bubbles over a
// dimmed screen, lifting each step's objects above the dimming so that only they (and the dimming
// itself, when a step lets it move the walk on) take taps. Starting a sequence replaces the one set
// up before; a step still on screen stays until it is moved on, then the new sequence shows. Moving
// on swaps the bubble with a short squeeze whose turning point shows the next step; the squeeze runs
// on the frame loop's unscaled time, so it plays while the game is paused and a test drives it with
// a manual clock. One per World, built by the tutorial layer's services; its nodes sit on the
// scene's root in the tutorial draw layer:
//
//   tutorial/{overlay, upperSpot, lowerSpot, character/{vozur, deziv}, upperBubble/text, lowerBubble/text}
#include <optional>
#include <string>
#include <vector>

#include "platform/Signal.h"
#include "platform/scene/Vec2.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCharacter.h"

namespace delvyn {

class Node;
class Scene;

class TutorialPopupController {
public:
    static constexpr const char* ROOT_NAME = "tutorial";
    static constexpr const char* VOZUR_PICTURE = "guide_vozur";
    static constexpr const char* DEZIV_PICTURE = "guide_deziv";
    static constexpr int LIFTED_ORDER = 5;     // the first lifted object; the next ones above it
    static constexpr int PARTICLE_ORDER = 50;  // lifted effects, above the lifted objects
    // The guide stands under what it lifts, so it never hides it; its bubble reads above them all
    // and keeps clear of them where the screen has room.
    static constexpr int GUIDE_ORDER = 1;
    static constexpr int BUBBLE_ORDER = 100;
    static constexpr float SQUEEZE_HALF = 0.15f;  // seconds to the bubble swap's turning point

    explicit TutorialPopupController(Scene& scene);
    TutorialPopupController(const TutorialPopupController&) = delete;
    TutorialPopupController& operator=(const TutorialPopupController&) = delete;
    ~TutorialPopupController();

    // Sets up `steps` as the current sequence under `name`, spoken by `who`, and shows its first
    // step unless an earlier step is still on screen. An empty list ends nothing and starts nothing.
    void Start(std::string name, std::vector<Tutorial> steps, TutorialCharacter who = TutorialCharacter::Vozur);
    // The walk moves one step on, or ends after its last step; nothing without a sequence.
    void MoveToNextStep();
    // The game says what the step waited for is done (a trap disarmed, the runebook closed). Unlike a
    // tap it is never lost: a step whose bubble is not on screen yet is done before it was seen, and
    // is skipped.
    void StepDone();
    // The bubble swap's turning point: the step the walk moved to comes on screen.
    void OnBubbleAnimation();
    // Shows the current step when nothing is on screen.
    void StartNewTutorial();
    void ChangeCharacter(TutorialCharacter who);

    void Advance(float scaledDelta, float unscaledDelta);
    double SecondsToNextEvent(float timeScale) const;
    // The bubble squeezes frame by frame while it turns.
    bool Animating(float) const { return squeeze >= 0.0f; }

    bool IsRunning() const { return !currentTutorials.empty(); }
    const std::string& SequenceName() const { return sequenceName; }
    size_t CurrentIndex() const { return currentTutorialIndex; }
    size_t StepCount() const { return currentTutorials.size(); }
    // The step on screen, or null.
    const Tutorial* ShownStep() const { return shown ? &shown->step : nullptr; }
    TutorialCharacter Character() const { return character; }
    // The objects lifted above the dimming right now (the gone ones left out).
    std::vector<Node*> LiftedObjects() const;
    Node& Root() const { return *root; }
    Node& Overlay() const { return *overlay; }
    // The bubble on show when a tap on it (or on the dimming) moves the walk on; null otherwise.
    Node* MoveOnButton() const;
    // A sequence ended after its last step was moved on, by its name.
    Signal<const std::string&> sequenceEnded;

private:
    struct Shown {
        Tutorial step;
        size_t sequence;
        size_t index;
    };
    // How a lifted node drew before it was lifted.
    struct SavedSorting {
        NodeHandle node;
        bool overrides;
        int layer;
        int order;
    };

    void Build(Scene& scene);
    void SetupCurrentTutorial();
    void Lift(const Tutorial& step);
    void DropLifted();
    void EndSequence();
    void ShowCharacter();
    void SetBubbleScale(float scale);
    void PlaceBubble(Node& bubble, Vec2 spot) const;
    static bool SameHighlights(const Tutorial& a, const Tutorial& b);

    std::vector<Tutorial> currentTutorials;
    std::string sequenceName;
    size_t sequenceNumber = 0;
    size_t currentTutorialIndex = 0;
    std::optional<Shown> shown;
    bool needsVisualReset = true;
    TutorialCharacter character = TutorialCharacter::Vozur;
    std::vector<SavedSorting> lifted;
    // The bubble swap: seconds into it, or negative when none runs; whether it has turned.
    float squeeze = -1.0f;
    bool turned = false;
    TutorialCharacter sequenceCharacter = TutorialCharacter::Vozur;

    Node* root = nullptr;
    NodeHandle rootHandle;  // the scene may go first when the world closes
    Node* overlay = nullptr;
    Node* upperSpot = nullptr;
    Node* lowerSpot = nullptr;
    Node* figure = nullptr;
    Node* vozur = nullptr;
    Node* deziv = nullptr;
    Node* upperBubble = nullptr;
    Node* lowerBubble = nullptr;
};

}  // namespace delvyn
