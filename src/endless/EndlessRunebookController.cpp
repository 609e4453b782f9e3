/*
 * Builds the runebook's nodes once, then turns taps and the Runebook's signals into page changes,
 * sounds, slides and tutorial events. Taps ask the Runebook to act, and the views are redrawn when
 * it reports a change, so Build has to make them before the signals are connected. The open flag,
 * not the root's active state, decides what is allowed, because the root stays active while the
 * book slides out. The other shared state is shownSlot, an index into the equipped runes or -1.
 */
#include "endless/EndlessRunebookController.h"

#include "audio/SoundCues.h"
#include "audio/SoundEffectUtility.h"
#include "endless/EndlessEvents.h"
#include "endless/Runebook.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float BOOK_WIDTH = 960.0f;
constexpr float BOOK_HEIGHT = 1460.0f;
constexpr float BOOK_Y = 60.0f;
constexpr float BOOK_HIDDEN_Y = BOOK_Y + Scene::CANVAS_HEIGHT;  // below the canvas
constexpr float PAGE_Y = -260.0f;
constexpr float SLOT_ROW_Y = 330.0f;
constexpr float SLOT_SPACING = 240.0f;
constexpr int SLOTS_PER_ROW = 3;
constexpr int ACTIVATION_CHANNEL = 2;

// Moves the book and fades the dimmed area in one clip, so both end at SLIDE_SECONDS. The track
// names have to match the children "book" and "outside" that Build puts under the root.
AnimationClip Slide(float fromY, float toY, float fromOpacity, float toOpacity) {
    AnimationClip clip(EndlessRunebookController::SLIDE_SECONDS);
    clip.Track(TweenProperty::Position,
               {{0.0f, Vec2{0.0f, fromY}}, {EndlessRunebookController::SLIDE_SECONDS, Vec2{0.0f, toY}, Ease::OutQuad}},
               "book")
        .Track(TweenProperty::Opacity, {{0.0f, fromOpacity}, {EndlessRunebookController::SLIDE_SECONDS, toOpacity}},
               "outside");
    return clip;
}

RuneSound SoundOf(RuneType type) {
    switch (type) {
        case RuneType::Regeneration: return RuneSound::Regeneration;
        case RuneType::RestBoost: return RuneSound::RestBoost;
        case RuneType::Invisibility: return RuneSound::Invisibility;
        case RuneType::LifeSteal: return RuneSound::LifeSteal;
        case RuneType::Spikes: return RuneSound::Spikes;
        case RuneType::GlassCannon: return RuneSound::GlassCannon;
        case RuneType::WeakSpot: return RuneSound::WeakSpot;
        case RuneType::Nimble: return RuneSound::Nimble;
        case RuneType::Mirror: return RuneSound::Mirror;
        case RuneType::ElementalShield: return RuneSound::ElementalShield;
        // These types have no cue: they fall out of the switch to None, which ActivationSound
        // turns into an empty name and PlayActivation skips.
        case RuneType::ElementalImbue:
        case RuneType::SharpShooter:
        case RuneType::MarkOfLife: break;
    }
    return RuneSound::None;
}

// A node without a button, with a disabled button or under a hidden parent does not count as
// tappable.
bool Tappable(const Node& node) {
    const Button* button = node.GetButton();
    return button != nullptr && button->interactable && node.ActiveInHierarchy();
}
}  // namespace

EndlessRunebookController::EndlessRunebookController(Parts parts)
    : book(parts.book),
      runebookButton(parts.runebookButton),
      sounds(parts.sounds),
      events(parts.events),
      settings(parts.settings),
      popups(parts.popups),
      endlessAttempts(std::move(parts.endlessAttempts)) {
    // Build comes before the first Redraw, which uses the slots, page, active row and highlights
    // without checking them for null. That Redraw shows the runes owned before the signals were
    // connected.
    Build(parts.parent);
    changedHeard = book.changed.Connect([this] { Redraw(); });
    activatedHeard = book.activated.Connect([this](RuneType type) { PlayActivation(type); });
    // Whether the button may be tapped now is the attempt's to say; the book only answers the tap.
    runebookButton.AddButton().onTap = [this] { SlideUp(); };
    Redraw();
}

void EndlessRunebookController::Build(Node& parent) {
    root = &UiKit::Screen(parent, "runebook");
    root->SetSorting(DRAW_LAYER, 0);

    outside = &root->AddChild("outside");
    outside->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    outside->AddImage(UiKit::RECT).tint = Color{0.0f, 0.0f, 0.0f, 0.7f};
    outside->AddButton([this] { SlideDown(); });

    bookNode = &UiKit::Panel(*root, "book", {BOOK_WIDTH, BOOK_HEIGHT}, UiPalette::Panel());
    bookNode->SetPosition(0, BOOK_Y);
    bookNode->SetBlocksTaps(true);  // a tap on the stone itself does not close the book
    Node& title = UiKit::Label(*bookNode, "titleText", "RUNEBOOK", {800, 80}, 60);
    // Y grows downwards from the book's centre, so the title sits at -730 + 70 = -660, just inside
    // the top edge.
    title.SetPosition(0, -BOOK_HEIGHT * 0.5f + 70.0f);
    title.GetText()->SetColor(UiPalette::Gold());

    page = std::make_unique<EndlessRunepageController>(*bookNode, [this] { ActivateShownRune(); });
    page->Root().SetPosition(0, PAGE_Y);
    for (int i = 0; i < SLOTS; ++i) {
        auto& slot = slots[static_cast<size_t>(i)];
        slot = std::make_unique<EndlessRuneslotController>(*bookNode, i, [this](int index) { ShowRune(index); });
        // Fills the grid row by row around the middle column: slot 0 lands at (-240, 330), slot 4
        // has column 1 and row 1 and lands at (0, 570).
        const int column = i % SLOTS_PER_ROW;
        const int row = i / SLOTS_PER_ROW;
        slot->Root().SetPosition(SLOT_SPACING * static_cast<float>(column - 1),
                                 SLOT_ROW_Y + SLOT_SPACING * static_cast<float>(row));
    }
    // Hangs under the given parent rather than the root, so the working runes stay on the table
    // while the book is hidden.
    activeRow = std::make_unique<EndlessActiveRuneController>(parent, ACTIVE_ROW_POSITION);
    highlights = std::make_unique<EndlessRuneHighlightButtonController>(runebookButton);

    // Listeners of firstRunebook get this list in a fixed order: 0 the book, 1 to 6 the slots, 7
    // the page's rune, 8 its details, 9 the area outside.
    tutorialObjs.push_back(bookNode);
    for (const auto& slot : slots) tutorialObjs.push_back(&slot->Root());
    tutorialObjs.push_back(&page->RuneNode());
    tutorialObjs.push_back(&page->Details());
    tutorialObjs.push_back(outside);

    Animator& animator = root->AddAnimator();
    animator.AddState("shown", Slide(BOOK_HIDDEN_Y, BOOK_Y, 0.0f, 1.0f));
    animator.AddState("hidden", Slide(BOOK_Y, BOOK_HIDDEN_Y, 1.0f, 0.0f));
    animator.AddTransition({"", "shown", "", false, {{"show", AnimatorCondition::Test::IsTrue}}});
    animator.AddTransition({"", "hidden", "", false, {{"show", AnimatorCondition::Test::IsFalse}}});
    animator.AddEvent("hidden", 1.0f, "closed");
    // The root is hidden only at the end of the slide out. A book opened again during that slide
    // has open set by then and must keep its root.
    animator.OnEvent("closed", [this] {
        if (!open) root->SetActive(false);
    });
    root->SetActive(false);
}

// Ignoring a call while open keeps each popups.Push paired with one Pop in SlideDown.
void EndlessRunebookController::SlideUp() {
    if (open) return;
    open = true;
    sounds.Play("Paper_Slide_Down", 5);
    root->SetActive(true);
    root->SetAsLastSibling();
    popups.Push(*root, [this] { SlideDown(); });
    root->GetAnimator()->SetBool("show", true);
    // Each opening starts without a chosen rune, so ActivateShownRune refuses until ShowRune has
    // accepted a slot.
    shownSlot = -1;
    page->Draw(nullptr);
    if (FirstAttempt()) StartSequence(StartTutorialLater());
}

// Starts 0.5 seconds after opening, 0.2 seconds after the slide of 0.3 ends, when the listed nodes
// have reached their places. The step for opening the book is reported done before the book's own
// tutorial is announced.
Sequence EndlessRunebookController::StartTutorialLater() {
    co_await Wait(TUTORIAL_DELAY);
    if (!open || OpenedBefore()) co_return;
    events.tutorialStepDone.Emit();
    events.firstRunebook.Emit(tutorialObjs);
}

void EndlessRunebookController::SlideDown() {
    if (!open) return;
    open = false;
    // Drops a tutorial start that is still waiting, so it cannot fire for a closed book.
    StopAllSequences();
    popups.Pop(*root);
    sounds.Play("Paper_Slide_Up", 4);
    Animator& animator = *root->GetAnimator();
    animator.SetBool("show", false);
    // A book closed before it ever slid in has no slide to finish.
    if (animator.CurrentState() != "shown") root->SetActive(false);
    // Closing the book is what marks it as opened before, so a later opening during the same first
    // attempt no longer starts the tutorial. The flag is written after the event, so listeners
    // still read it as unset.
    if (FirstAttempt() && !OpenedBefore()) {
        events.tutorialStepDone.Emit();
        settings.SetInt(OPENED_RUNEBOOK_FIRST, 1);
    }
}

// With two runes owned, slots 0 and 1 are accepted, while slots 2 to 5 return false without a
// sound or a change to the page.
bool EndlessRunebookController::ShowRune(int slot) {
    if (!open || slot < 0 || slot >= static_cast<int>(book.EquippedRunes().size())) return false;
    sounds.Play("Generic_Button", 4);
    shownSlot = slot;
    page->Draw(&book.EquippedRunes()[static_cast<size_t>(slot)]);
    if (FirstAttempt()) events.tutorialStepDone.Emit();
    return true;
}

bool EndlessRunebookController::ActivateShownRune() {
    if (!open || shownSlot < 0) return false;
    // The type is copied before the activation, so no reference into the rune list is held while
    // the Runebook changes it. The index is valid as long as Redraw has run since the list last
    // shrank.
    const RuneType type = book.EquippedRunes()[static_cast<size_t>(shownSlot)].CurrentRune->runeType;
    if (!book.ActivatePlayerRune(type)) return false;  // only a ready rune starts
    if (FirstAttempt()) events.tutorialStepDone.Emit();
    return true;
}

// SlideUp checks only whether the book is open, so the button is tested here in place of a real
// tap.
bool EndlessRunebookController::OpenRunebook() {
    if (open) return true;
    if (!Tappable(runebookButton)) return false;
    SlideUp();
    return true;
}

bool EndlessRunebookController::CloseRunebook() {
    if (!open) return false;
    SlideDown();
    return true;
}

std::string_view EndlessRunebookController::ActivationSound(RuneType type) {
    const RuneSound sound = SoundOf(type);
    return sound == RuneSound::None ? std::string_view{} : SoundEffectUtility::RuneWord(sound);
}

// Runs from the Runebook's signal and not from ActivateShownRune, so an activation asked for
// elsewhere sounds as well.
void EndlessRunebookController::PlayActivation(RuneType type) {
    const std::string_view cue = ActivationSound(type);
    if (!cue.empty()) sounds.Play(cue, ACTIVATION_CHANNEL);
}

// The index is corrected before the page uses it: with shownSlot 2 and an emptied list, 2 >= 0
// resets it to -1 and the page is drawn empty. Slots past the end of the list get null.
void EndlessRunebookController::Redraw() {
    const auto& owned = book.EquippedRunes();
    if (shownSlot >= static_cast<int>(owned.size())) shownSlot = -1;  // a fresh attempt emptied the book
    for (int i = 0; i < SLOTS; ++i) {
        slots[static_cast<size_t>(i)]->Draw(i < static_cast<int>(owned.size()) ? &owned[static_cast<size_t>(i)] : nullptr);
    }
    page->Draw(shownSlot >= 0 ? &owned[static_cast<size_t>(shownSlot)] : nullptr);
    activeRow->Draw(book);
    highlights->Draw(book);
}

// Without a callback no attempt counts as the first, which turns the tutorial events off.
bool EndlessRunebookController::FirstAttempt() const { return endlessAttempts && endlessAttempts() == 0; }

bool EndlessRunebookController::OpenedBefore() const { return settings.GetInt(OPENED_RUNEBOOK_FIRST, 0) != 0; }

}  // namespace delvyn
