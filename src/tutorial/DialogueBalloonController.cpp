#include "tutorial/DialogueBalloonController.h"

#include <algorithm>

#include "platform/Tween.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float PADDING = 36.0f;
constexpr float MIN_HEIGHT = 120.0f;
constexpr float TAIL_SIZE = 56.0f;
constexpr int ABOVE_THE_SHOP = 1000;  // in the screen's own layer, over its pictures
constexpr Color INK = {0.16f, 0.11f, 0.08f, 1.0f};
}  // namespace

DialogueBalloonController::DialogueBalloonController(Node& at, TweenRunner* runner)
    : anchor(at.Handle()), tweens(runner) {
    Build(at);
}

void DialogueBalloonController::Build(Node& at) {
    width = std::max(MIN_WIDTH, at.Size().x);
    Node& balloon = at.AddChild("balloon");
    balloon.SetSorting(at.EffectiveLayer(), ABOVE_THE_SHOP);
    // The tail sits under the bubble's edge, so only its point shows, towards the speaker below.
    tail = &balloon.AddChild("tail");
    tail->SetSize(TAIL_SIZE, TAIL_SIZE);
    tail->SetRotation(45.0f);
    tail->AddImage(UiKit::RECT).tint = UiPalette::Parchment();
    bubble = &UiKit::Panel(balloon, "bubble", {width, MIN_HEIGHT}, UiPalette::Parchment());
    Node& label = UiKit::Label(balloon, "text", "", {width - 2 * PADDING, MIN_HEIGHT}, FONT_SIZE);
    text = label.GetText();
    text->SetColor(INK);
    root = balloon.Handle();
    restingScale = balloon.Scale().x;
    // A balloon left showing when its screen is built starts hidden.
    balloon.SetActive(false);
}

// The bubble grows with the words; the tail follows its lower edge.
void DialogueBalloonController::SetWords(const std::string& value) {
    words = value;
    if (!root) return;
    text->SetText(value);
    const float height = std::max(MIN_HEIGHT, text->Layout().height + 2 * PADDING);
    bubble->SetSize(width, height);
    text->SetWrapWidth(width - 2 * PADDING);
    if (Node* label = root->FindChild("text")) label->SetSize(width - 2 * PADDING, height - 2 * PADDING);
    tail->SetPosition(-width * 0.25f, height * 0.5f);
}

void DialogueBalloonController::KillTweens() {
    if (tweens && root) tweens->KillTweensOf(*root);
}

// ---- opening, swapping, closing ----

void DialogueBalloonController::StartDialogue(const std::string& line, bool delay, float closeTime, float delayTime) {
    banterReady = false;
    KillTweens();
    swapIn = -1.0f;
    hideIn = -1.0f;
    closeIn = -1.0f;
    SetWords(line);
    if (root) {
        root->SetScale(0.0f);
        root->SetActive(false);
    }
    const float wait = delay ? delayTime : 0.0f;
    state = State::Opening;
    openIn = wait;
    if (wait <= 0.0f) Show();
    CloseDialogue(closeTime + wait);
}

void DialogueBalloonController::ContinueDialogue(const std::string& line, bool delay, float closeTime,
                                                 float delayTime) {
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
        swapWords = line;
        words = line;
        swapIn = SWAP_HALF_SECONDS;
    }
    CloseDialogue(closeTime);
}

void DialogueBalloonController::CloseDialogue(float afterTime) {
    Node* at = anchor.Get();
    if (!at || !at->ActiveInHierarchy()) return;
    closeIn = std::max(0.0f, afterTime);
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
    banterTimer = std::min(banterTimer, randomBanterTriggerTime / 4.0f);
}

// ---- the clock ----

void DialogueBalloonController::Advance(float seconds) {
    if (!anchor) return;
    if (openIn >= 0.0f && (openIn -= seconds) <= 0.0f) Show();
    if (swapIn >= 0.0f && (swapIn -= seconds) <= 0.0f) {
        swapIn = -1.0f;
        SetWords(swapWords);
        if (tweens && root) tweens->Scale(*root, restingScale, SWAP_HALF_SECONDS);
        else if (root) root->SetScale(restingScale);
    }
    if (closeIn >= 0.0f && (closeIn -= seconds) <= 0.0f) BeginClosing();
    if (hideIn >= 0.0f && (hideIn -= seconds) <= 0.0f) FinishClosing();
    AdvanceRemark(seconds);
}

void DialogueBalloonController::AdvanceRemark(float seconds) {
    if (!banterReady || didPlayBanter) return;
    banterTimer += seconds;
    if (banterTimer <= randomBanterTriggerTime) return;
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
    if (banterReady && !didPlayBanter && !randomBanterLine.empty()) consider(randomBanterTriggerTime - banterTimer);
    return best;
}

}  // namespace delvyn
