/*
 * Runs a walk-through as a list of steps over a dimmed screen. Start loads the list and shows its
 * first step at once if nothing is on screen; a tap or StepDone then raises the index and starts a
 * squeeze of the bubble, and Advance brings in the new step when the bubble is smallest. In
 * between, the index already names the new step while shown still holds the old one, and comparing
 * the two keeps a hasty tap from skipping a step. Lifted nodes belong to other screens, so their
 * former sorting is saved and put back.
 */
#include "tutorial/TutorialPopupController.h"

#include <algorithm>
#include <functional>

#include "platform/Scene.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/RichText.h"
#include "shell/ShellDrawOrder.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {

constexpr Color DIMMING{0.0f, 0.0f, 0.0f, 0.62f};
constexpr Color INK{0.16f, 0.11f, 0.08f, 1.0f};
constexpr Vec2 BUBBLE_SIZE{780.0f, 330.0f};
constexpr float BUBBLE_PADDING = 40.0f;
constexpr float FONT_SIZE = 40.0f;
constexpr Vec2 FIGURE_SIZE{240.0f, 240.0f};
// The guide stands in a corner of the screen; its bubble leans to the other side.
constexpr Vec2 UPPER_SPOT{-410.0f, -790.0f};
constexpr Vec2 LOWER_SPOT{-410.0f, 790.0f};
// How far a bubble may move off its spot, in steps, to keep clear of what is lifted.
constexpr float BUBBLE_STEP = 20.0f;
constexpr float SCREEN_MARGIN = 10.0f;
constexpr Vec2 UPPER_BUBBLE{110.0f, -480.0f};
constexpr Vec2 LOWER_BUBBLE{110.0f, 480.0f};
constexpr float SQUEEZED = 0.85f;

Node& Bubble(Node& parent, const char* name, Vec2 at, std::function<void()> onTap) {
    Node& bubble = UiKit::Panel(parent, name, BUBBLE_SIZE, UiPalette::Parchment());
    // The bubble is part of the dimming: where the dimming moves the walk on, so does the bubble,
    // which stays free to tap when lifted objects cover the middle of the screen.
    bubble.AddButton(std::move(onTap));
    bubble.SetPosition(at);
    bubble.SetSorting(ShellDrawOrder::TUTORIAL_LAYER, TutorialPopupController::BUBBLE_ORDER);
    // SetupCurrentTutorial finds this node by the name "text", so the two must match. Padding on
    // both sides leaves 780 - 80 = 700 by 330 - 80 = 250 for the words.
    Node& text = UiKit::Label(bubble, "text", "", {BUBBLE_SIZE.x - 2 * BUBBLE_PADDING, BUBBLE_SIZE.y - 2 * BUBBLE_PADDING},
                              FONT_SIZE);
    text.GetText()->SetColor(INK);
    bubble.SetActive(false);
    return bubble;
}

}  // namespace

TutorialPopupController::TutorialPopupController(Scene& scene) { Build(scene); }

TutorialPopupController::~TutorialPopupController() {
    // Lifted nodes outlive the popup, so they get their sorting back first. The root is reached
    // through its handle because the scene may have destroyed it already.
    DropLifted();
    if (Node* own = rootHandle.Get()) own->Destroy();
}

void TutorialPopupController::Build(Scene& scene) {
    root = &UiKit::Screen(scene.Root(), ROOT_NAME);
    root->SetSorting(ShellDrawOrder::TUTORIAL_LAYER, 0);
    rootHandle = root->Handle();
    overlay = &root->AddChild("overlay");
    overlay->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    overlay->AddImage(UiKit::RECT).tint = DIMMING;
    overlay->SetBlocksTaps(true);
    overlay->AddButton([this] { MoveToNextStep(); });
    upperSpot = &root->AddChild("upperSpot");
    upperSpot->SetPosition(UPPER_SPOT);
    lowerSpot = &root->AddChild("lowerSpot");
    lowerSpot->SetPosition(LOWER_SPOT);
    figure = &lowerSpot->AddChild("character");
    figure->SetSorting(ShellDrawOrder::TUTORIAL_LAYER, GUIDE_ORDER);
    vozur = &UiKit::Icon(*figure, "vozur", VOZUR_PICTURE, FIGURE_SIZE);
    deziv = &UiKit::Icon(*figure, "deziv", DEZIV_PICTURE, FIGURE_SIZE);
    upperBubble = &Bubble(*root, "upperBubble", UPPER_BUBBLE, [this] { MoveToNextStep(); });
    lowerBubble = &Bubble(*root, "lowerBubble", LOWER_BUBBLE, [this] { MoveToNextStep(); });
    ShowCharacter();
    root->SetActive(false);
}

// ---- Sequences ----

void TutorialPopupController::Start(std::string name, std::vector<Tutorial> steps, TutorialCharacter who) {
    if (steps.empty()) return;
    sequenceCharacter = who;
    currentTutorialIndex = 0;
    currentTutorials = std::move(steps);
    sequenceName = std::move(name);
    // The new number marks a step still on screen as part of the earlier walk, so the next tap
    // brings in step 0 instead of raising the index to 1.
    ++sequenceNumber;
    if (!shown) SetupCurrentTutorial();
}

void TutorialPopupController::StartNewTutorial() {
    if (!shown && currentTutorialIndex < currentTutorials.size()) SetupCurrentTutorial();
}

void TutorialPopupController::MoveToNextStep() {
    if (currentTutorials.empty()) return;
    // Counts only when the current step is the one on screen. A tap on step 2 sets the index to 3;
    // a second tap before the swap finds shown still at 2, leaves the 3 alone and just restarts
    // the squeeze.
    if (shown && shown->sequence == sequenceNumber && shown->index == currentTutorialIndex) ++currentTutorialIndex;
    const bool inside = currentTutorialIndex < currentTutorials.size();
    // With the same highlights the nodes stay lifted, so they do not sink under the dimming during
    // the squeeze. At index 0 the step on screen is from another walk, so the highlights are
    // rebuilt.
    if (inside && currentTutorialIndex > 0 && shown &&
        SameHighlights(shown->step, currentTutorials[currentTutorialIndex])) {
        needsVisualReset = false;
    } else {
        needsVisualReset = true;
        DropLifted();
    }
    if (!inside) {
        EndSequence();
        return;
    }
    squeeze = 0.0f;
    turned = false;
}

void TutorialPopupController::StepDone() {
    if (currentTutorials.empty()) return;
    const bool onScreen = shown && shown->sequence == sequenceNumber && shown->index == currentTutorialIndex;
    if (onScreen) {
        MoveToNextStep();
        return;
    }
    // The current step is not on screen yet: it counts as done unseen, and the pending swap shows
    // the one after it.
    ++currentTutorialIndex;
    if (currentTutorialIndex >= currentTutorials.size()) EndSequence();
}

void TutorialPopupController::OnBubbleAnimation() {
    if (currentTutorialIndex < currentTutorials.size()) SetupCurrentTutorial();
}

void TutorialPopupController::ChangeCharacter(TutorialCharacter who) {
    character = who;
    ShowCharacter();
}

void TutorialPopupController::EndSequence() {
    root->SetActive(false);
    ChangeCharacter(TutorialCharacter::Vozur);
    sequenceCharacter = TutorialCharacter::Vozur;
    // The name is taken out and the state cleared before the signal, so a listener that calls
    // Start finds nothing shown and its first step appears at once.
    const std::string ended = std::move(sequenceName);
    currentTutorials.clear();
    sequenceName.clear();
    currentTutorialIndex = 0;
    shown.reset();
    squeeze = -1.0f;
    sequenceEnded.Emit(ended);
}

// ---- A step on screen ----

void TutorialPopupController::SetupCurrentTutorial() {
    const Tutorial& step = currentTutorials[currentTutorialIndex];
    shown = Shown{step, sequenceNumber, currentTutorialIndex};
    // The speaker changes here and not in Start, so the old step keeps its figure until the swap.
    ChangeCharacter(sequenceCharacter);
    Node& bubble = step.isBubbleUpper ? *upperBubble : *lowerBubble;
    bubble.Find("text")->GetText()->SetText(step.tutorialText);
    upperBubble->SetActive(step.isBubbleUpper);
    lowerBubble->SetActive(!step.isBubbleUpper);
    figure->SetParent(step.isUpper ? *upperSpot : *lowerSpot);
    // Must come before PlaceBubble, which steers round the lifted nodes. When it is skipped, those
    // of the previous step are still in the list.
    if (needsVisualReset) Lift(step);
    PlaceBubble(bubble, step.isBubbleUpper ? UPPER_BUBBLE : LOWER_BUBBLE);
    for (Node* tappable : {overlay, upperBubble, lowerBubble}) tappable->GetButton()->interactable = step.isOverlayActive;
    root->SetActive(true);
}

void TutorialPopupController::Lift(const Tutorial& step) {
    DropLifted();
    int order = LIFTED_ORDER;
    for (const NodeHandle& handle : step.gameObjs) {
        Node* node = handle.Get();
        if (!node) {
            // A vanished object still uses up its number, so the later ones keep theirs: of three
            // with the middle one gone, the others get LIFTED_ORDER and LIFTED_ORDER + 2.
            ++order;
            continue;
        }
        lifted.push_back({handle, node->OverridesSorting(), node->Layer(), node->Order()});
        node->SetSorting(ShellDrawOrder::TUTORIAL_LAYER, order++);
    }
    for (const NodeHandle& handle : step.particles) {
        Node* node = handle.Get();
        if (!node) continue;
        lifted.push_back({handle, node->OverridesSorting(), node->Layer(), node->Order()});
        node->SetSorting(ShellDrawOrder::TUTORIAL_LAYER, PARTICLE_ORDER);
    }
}

void TutorialPopupController::DropLifted() {
    // Back to front, so a node lifted twice ends as it was before the first lift.
    for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) {
        Node* node = it->node.Get();
        if (!node) continue;
        // A node without sorting of its own must go back to inheriting; writing the saved layer
        // and order would pin it there.
        if (it->overrides) node->SetSorting(it->layer, it->order);
        else node->InheritSorting();
    }
    lifted.clear();
}

Node* TutorialPopupController::MoveOnButton() const {
    if (!shown || !shown->step.isOverlayActive) return nullptr;
    return shown->step.isBubbleUpper ? upperBubble : lowerBubble;
}

std::vector<Node*> TutorialPopupController::LiftedObjects() const {
    std::vector<Node*> nodes;
    for (const SavedSorting& saved : lifted) {
        if (Node* node = saved.node.Get()) nodes.push_back(node);
    }
    return nodes;
}

// The bubble keeps to its spot unless it would cover a lifted object: then it moves up or down to
// the nearest place clear of them all (or stays, when there is none).
void TutorialPopupController::PlaceBubble(Node& bubble, Vec2 spot) const {
    std::vector<Rect> covered;
    for (const Node* node : LiftedObjects()) {
        const Rect rect = node->WorldRect();
        if (rect.w > 0.0f && rect.h > 0.0f) covered.push_back(rect);
    }
    const float halfHeight = BUBBLE_SIZE.y * 0.5f;
    // Spots are offsets from the canvas centre, while the rects count from its top left corner
    // with y growing downwards. The bubble moves only vertically, so left and right hold for every
    // try.
    const float left = Scene::CANVAS_WIDTH * 0.5f + spot.x - BUBBLE_SIZE.x * 0.5f;
    const float right = left + BUBBLE_SIZE.x;
    auto clear = [&](float centreY) {
        const float top = Scene::CANVAS_HEIGHT * 0.5f + centreY - halfHeight;
        const float bottom = top + BUBBLE_SIZE.y;
        if (top < SCREEN_MARGIN || bottom > Scene::CANVAS_HEIGHT - SCREEN_MARGIN) return false;
        return std::none_of(covered.begin(), covered.end(), [&](const Rect& r) {
            return r.x < right && r.x + r.w > left && r.y < bottom && r.y + r.h > top;
        });
    };
    bubble.SetPosition(spot);
    // Nearer places come first, the upper one before the lower. With a lifted object from 600 to
    // 800 below the centre in the bubble's columns, the lower spot's 480, 460, 500, 440 and 520
    // all fail; 420 puts the bottom edge at 420 + 165 = 585 and is taken. Edges that just touch do
    // not count as covering.
    for (float shift = 0.0f; shift <= Scene::CANVAS_HEIGHT; shift += BUBBLE_STEP) {
        for (float y : {spot.y - shift, spot.y + shift}) {
            if (clear(y)) {
                bubble.SetPosition(spot.x, y);
                return;
            }
        }
    }
}

bool TutorialPopupController::SameHighlights(const Tutorial& a, const Tutorial& b) {
    // Order matters and only gameObjs are compared. Two handles whose nodes are both gone count as
    // equal.
    return std::equal(a.gameObjs.begin(), a.gameObjs.end(), b.gameObjs.begin(), b.gameObjs.end(),
                      [](const NodeHandle& x, const NodeHandle& y) { return x.Get() == y.Get(); });
}

void TutorialPopupController::ShowCharacter() {
    vozur->SetActive(character == TutorialCharacter::Vozur);
    deziv->SetActive(character == TutorialCharacter::Deziv);
}

// ---- The bubble swap ----

void TutorialPopupController::SetBubbleScale(float scale) {
    upperBubble->SetScale(scale);
    lowerBubble->SetScale(scale);
}

void TutorialPopupController::Advance(float, float unscaledDelta) {
    if (squeeze < 0.0f) return;
    squeeze += unscaledDelta;
    // A long frame can pass both marks in one call; the step is then still swapped before the
    // squeeze ends.
    if (!turned && squeeze >= SQUEEZE_HALF) {
        turned = true;
        OnBubbleAnimation();
    }
    if (squeeze >= 2 * SQUEEZE_HALF) {
        squeeze = -1.0f;
        SetBubbleScale(1.0f);
        return;
    }
    // Depth climbs from 0 to 1 and falls back to 0. A quarter of the way through the swap it is
    // 0.5, giving a scale of 1 - 0.15 * 0.5 = 0.925.
    const float depth = squeeze < SQUEEZE_HALF ? squeeze / SQUEEZE_HALF : 2.0f - squeeze / SQUEEZE_HALF;
    SetBubbleScale(1.0f - (1.0f - SQUEEZED) * depth);
}

double TutorialPopupController::SecondsToNextEvent(float) const {
    // A negative result means no swap is running. Otherwise it is the wait until the turn or,
    // after that, the end, in unscaled seconds as Advance counts them, so the time scale is
    // ignored.
    if (squeeze < 0.0f) return -1.0;
    return (turned ? 2 * SQUEEZE_HALF : SQUEEZE_HALF) - squeeze;
}

}  // namespace delvyn
