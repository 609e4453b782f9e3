/*
 * Runs a speech balloon as a small state machine driven by countdowns, where a negative value
 * means that the clock is idle. StartDialogue resets the line's clocks and opens, ContinueDialogue
 * swaps words while a closing is pending, and Advance fires whatever has run out, taking the
 * balloon through Open, Closing and Closed. Tweens only animate the look: state changes come from
 * the clocks, so the balloon also works without a TweenRunner. The nodes belong to the screen and
 * may go first, so they are reached through handles that are tested before use.
 */
#include "tutorial/DialogueBalloonController.h"

#include <algorithm>
#include <string>

#include "platform/Tween.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float PADDING = 36.0f;
constexpr float MIN_HEIGHT = 120.0f;
constexpr float TAIL_SIZE = 52.0f;  // the tail's width where it leaves the bubble
constexpr float TAIL_STEP = 16.0f;  // each step's length
constexpr float TAIL_NARROWING = 14.0f;
constexpr float TAIL_DROP = 6.0f;  // each step leans this far towards the speaker's side
constexpr int TAIL_STEPS = 4;
constexpr int ABOVE_THE_SHOP = 1000;  // in the screen's own layer, over its pictures
constexpr Color INK = {0.16f, 0.11f, 0.08f, 1.0f};
}  // namespace

DialogueBalloonController::DialogueBalloonController(Node& at, TweenRunner* runner, TailSide side)
    : anchor(at.Handle()), tweens(runner), tailSide(side) {
    Build(at);
}

void DialogueBalloonController::Build(Node& at) {
    // An anchor with no width gets the default; a narrower one than MIN_WIDTH is widened to it.
    width = at.Size().x > 0.0f ? std::max(MIN_WIDTH, at.Size().x) : DEFAULT_WIDTH;
    Node& balloon = at.AddChild("balloon");
    balloon.SetSorting(at.EffectiveLayer(), ABOVE_THE_SHOP);
    // The tail narrows in steps from under the bubble's rim towards the speaker.
    tail = &balloon.AddChild("tail");
    const bool sideways = tailSide == TailSide::Left || tailSide == TailSide::Right;
    // Left and up are the negative directions, so one sign turns the same steps to either side.
    const float outward = (tailSide == TailSide::Left || tailSide == TailSide::Up) ? -1.0f : 1.0f;
    for (int i = 0; i < TAIL_STEPS; ++i) {
        Node& step = tail->AddChild("step" + std::to_string(i));
        // The steps are 52, 38, 24 and 10 wide, with centres 8, 24, 40 and 56 out from the tail's
        // origin, so they touch end to end while leaning 0, 6, 12 and 18.
        const float across = TAIL_SIZE - TAIL_NARROWING * static_cast<float>(i);
        const float along = outward * (TAIL_STEP * static_cast<float>(i) + TAIL_STEP * 0.5f);
        const float lean = TAIL_DROP * static_cast<float>(i);
        step.SetSize(sideways ? Vec2{TAIL_STEP, across} : Vec2{across, TAIL_STEP});
        step.SetPosition(sideways ? Vec2{along, lean} : Vec2{outward * lean, along});
        step.AddImage(UiKit::RECT).tint = UiPalette::Parchment();
    }
    // Added after the tail, so the bubble is drawn over the tail's root, and the text in turn over
    // the bubble.
    bubble = &UiKit::Panel(balloon, "bubble", {width, MIN_HEIGHT}, UiPalette::Parchment());
    Node& label = UiKit::Label(balloon, "text", "", {width - 2 * PADDING, MIN_HEIGHT}, FONT_SIZE);
    text = label.GetText();
    text->SetColor(INK);
    root = balloon.Handle();
    // Remembered because the tweens shrink the balloon and need a size to return to.
    restingScale = balloon.Scale().x;
    // A balloon left showing when its screen is built starts hidden.
    balloon.SetActive(false);
}

// The bubble grows with the words; the tail follows its lower edge.
void DialogueBalloonController::SetWords(const std::string& value) {
    words = value;
    // The text, bubble and tail pointers lead into the balloon's subtree and are valid only while
    // the root is. The words are recorded either way.
    if (!root) return;
    text->SetText(value);
    // The padding counts twice: text 100 high makes a bubble of 172, and text up to 48 high keeps
    // the minimum of 120.
    const float height = std::max(MIN_HEIGHT, text->Layout().height + 2 * PADDING);
    bubble->SetSize(width, height);
    text->SetWrapWidth(width - 2 * PADDING);
    if (Node* label = root->FindChild("text")) label->SetSize(width - 2 * PADDING, height - 2 * PADDING);
    // Stopping 4 short of the rim tucks the tail's root under the bubble and leaves no seam.
    const float halfW = width * 0.5f - 4.0f;
    const float halfH = height * 0.5f - 4.0f;
    switch (tailSide) {
        case TailSide::Left: tail->SetPosition(-halfW, height * 0.15f); break;
        case TailSide::Right: tail->SetPosition(halfW, height * 0.15f); break;
        case TailSide::Up: tail->SetPosition(width * 0.25f, -halfH); break;
        case TailSide::Down: tail->SetPosition(-width * 0.25f, halfH); break;
    }
}

void DialogueBalloonController::KillTweens() {
    if (tweens && root) tweens->KillTweensOf(*root);
}

// ---- opening, swapping, closing ----

void DialogueBalloonController::StartDialogue(const std::string& line, bool delay, float closeTime, float delayTime) {
    banterReady = false;
    KillTweens();
    // Clocks left from the previous line would otherwise swap, hide or close the new one. A queued
    // line is not touched and still comes at its time.
    swapIn = -1.0f;
    hideIn = -1.0f;
    closeIn = -1.0f;
    SetWords(line);
    if (root) {
        // Show grows the balloon from this zero scale.
        root->SetScale(0.0f);
        root->SetActive(false);
    }
    const float wait = delay ? delayTime : 0.0f;
    state = State::Opening;
    openIn = wait;
    if (wait <= 0.0f) Show();
    // The wait is added so that it does not eat into the reading time: closeTime 4 after a delay
    // of 1 starts the closing at 5. Without delay, delayTime is ignored.
    CloseDialogue(closeTime + wait);
}

void DialogueBalloonController::ContinueDialogue(const std::string& line, bool delay, float closeTime, float delayTime) {
    // BeginClosing has already cleared closeIn, so a line that arrives during the fade opens
    // afresh instead of swapping.
    if (closeIn < 0.0f) {
        StartDialogue(line, delay, closeTime, delayTime);
        return;
    }
    banterReady = false;
    if (state == State::Opening) {
        SetWords(line);  // not shown yet: the opening shows the new words
    } else {
        KillTweens();
        if (tweens && root) tweens->Scale(*root, restingScale * 0.5f, SWAP_HALF_SECONDS);
        // The label keeps the old text until the shrink is over. Another line arriving before then
        // replaces this one, which is then not displayed.
        swapWords = line;
        words = line;
        swapIn = SWAP_HALF_SECONDS;
    }
    CloseDialogue(closeTime);
}

void DialogueBalloonController::CloseDialogue(float afterTime) {
    Node* at = anchor.Get();
    // With the anchor gone or hidden, closeIn keeps the value it had.
    if (!at || !at->ActiveInHierarchy()) return;
    // Clamped because a negative value would mean that no closing is due; zero closes on the next
    // Advance.
    closeIn = std::max(0.0f, afterTime);
}

void DialogueBalloonController::QueueDialogue(std::string line, float after, float closeTime) {
    queuedWords = std::move(line);
    queuedShown = closeTime;
    queuedIn = std::max(0.0f, after);
}

void DialogueBalloonController::SetupAfterBanter(std::string banterLine, float timeToStart) {
    randomBanterLine = std::move(banterLine);
    randomBanterTriggerTime = timeToStart;
}

void DialogueBalloonController::Show() {
    openIn = -1.0f;
    state = State::Open;
    if (!root) return;
    root->SetActive(true);
    if (!tweens) {
        root->SetScale(restingScale);
        root->SetOpacity(1.0f);
        return;
    }
    root->SetOpacity(0.0f);
    tweens->Scale(*root, restingScale, GROW_SECONDS).SetEase(Ease::OutBack);
    tweens->Fade(*root, 1.0f, FADE_IN_SECONDS);
}

void DialogueBalloonController::BeginClosing() {
    closeIn = -1.0f;
    swapIn = -1.0f;
    state = State::Closing;
    // Matches the length of the tweens below, so the node is deactivated when they have finished.
    hideIn = CLOSE_SECONDS;
    KillTweens();
    if (tweens && root) {
        tweens->Scale(*root, 0.0f, CLOSE_SECONDS);
        tweens->Fade(*root, 0.0f, CLOSE_SECONDS);
    }
}

// Closed: the lull begins, and the remark comes sooner the longer the player has lingered before.
void DialogueBalloonController::FinishClosing() {
    hideIn = -1.0f;
    state = State::Closed;
    if (root) root->SetActive(false);
    banterReady = true;
    // With a trigger of 5, a lull broken off after 3 seconds is cut to 1.25, leaving 3.75 to wait;
    // one broken off after 1 second keeps its 1.
    banterTimer = std::min(banterTimer, randomBanterTriggerTime / 4.0f);
}

// ---- the clock ----

void DialogueBalloonController::Advance(float seconds) {
    if (!anchor) return;
    // Each clock is tested before it is reduced, so idle ones stay at -1.
    if (openIn >= 0.0f && (openIn -= seconds) <= 0.0f) Show();
    if (swapIn >= 0.0f && (swapIn -= seconds) <= 0.0f) {
        swapIn = -1.0f;
        SetWords(swapWords);
        if (tweens && root) tweens->Scale(*root, restingScale, SWAP_HALF_SECONDS);
        else if (root) root->SetScale(restingScale);
    }
    // Handled before the closing on purpose of order: when both fall due in the same step, closeIn
    // is still pending, so the queued line swaps in place and sets a new closing time.
    if (queuedIn >= 0.0f && (queuedIn -= seconds) <= 0.0f) {
        queuedIn = -1.0f;
        ContinueDialogue(queuedWords, false, queuedShown, 0.0f);
    }
    if (closeIn >= 0.0f && (closeIn -= seconds) <= 0.0f) BeginClosing();
    if (hideIn >= 0.0f && (hideIn -= seconds) <= 0.0f) FinishClosing();
    AdvanceRemark(seconds);
}

void DialogueBalloonController::AdvanceRemark(float seconds) {
    if (!banterReady || didPlayBanter) return;
    banterTimer += seconds;
    if (banterTimer <= randomBanterTriggerTime) return;
    // Nothing sets this back, so a controller makes its remark once; an empty line uses up the
    // chance too.
    didPlayBanter = true;
    banterReady = false;
    banterTimer = 0.0f;
    if (!randomBanterLine.empty()) ContinueDialogue(randomBanterLine, false, REMARK_SHOWN_SECONDS, 0.0f);
}

double DialogueBalloonController::SecondsToNextEvent() const {
    double best = -1.0;
    auto consider = [&best](double s) {
        if (s >= 0.0 && (best < 0.0 || s < best)) best = s;
    };
    consider(openIn);
    consider(swapIn);
    consider(closeIn);
    consider(hideIn);
    consider(queuedIn);
    // An empty remark is left out because nothing would be seen when its time came.
    if (banterReady && !didPlayBanter && !randomBanterLine.empty()) consider(randomBanterTriggerTime - banterTimer);
    return best;
}

}  // namespace delvyn
