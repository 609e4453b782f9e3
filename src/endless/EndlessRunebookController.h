#pragma once
// The runebook as the player sees it during an endless attempt: the stone book that slides up
// from the runebook button on the endless player's card, with its six rune slots and the page of
// the rune last tapped, the row of working runes on the table and the ready-rune glows beside the
// button. It draws the attempt's Runebook and redraws on every change; a ready rune is activated
// by tapping it on the page, and the activation sounds the rune's own cue. On the first attempt it
// tells the endless tutorial where the runebook's moments come. Built with the endless screen,
// which owns it; the attempt owns the Runebook it draws.
//
//   runebook                       (under the given parent; hidden until opened)
//     outside                      (the dimmed table around the book; tapped to close)
//     book/{titleText, runePage, runeSlot0..runeSlot5}
//   activeRunes/activeRune0..5     (under the given parent, on the table)
//   <runebook button>/runeHighlights/runeHighlight0..5
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "endless/EndlessActiveRuneController.h"
#include "endless/EndlessRuneHighlightButtonController.h"
#include "endless/EndlessRunepageController.h"
#include "endless/EndlessRuneslotController.h"
#include "endless/RuneType.h"
#include "platform/Connection.h"
#include "platform/Sequence.h"

namespace delvyn {

class KeyValueStore;
class Node;
class PopupStack;
class Runebook;
class SoundCues;
struct EndlessEvents;

class EndlessRunebookController : public SequenceOwner {
public:
    static constexpr const char* OPENED_RUNEBOOK_FIRST = "OPENED_RUNEBOOK_FIRST";
    static constexpr int SLOTS = 6;
    static constexpr int DRAW_LAYER = 150;
    static constexpr float SLIDE_SECONDS = 0.3f;
    // How long the opened book settles before its tutorial starts.
    static constexpr float TUTORIAL_DELAY = 0.5f;
    // Where the row of working runes sits on the table: under the top bar, above the pile (the
    // endless screen may move ActiveRow().Root() where its layout wants it).
    static constexpr Vec2 ACTIVE_ROW_POSITION{0.0f, -560.0f};

    struct Parts {
        Runebook& book;
        Node& parent;          // the endless screen, which the book covers while open
        Node& runebookButton;  // on the endless player's card
        SoundCues& sounds;
        EndlessEvents& events;
        KeyValueStore& settings;
        PopupStack& popups;  // the open book is the top popup: the back key closes it
        // The player's "Endless Attempts" so far (0 during the first attempt).
        std::function<int()> endlessAttempts;
    };

    explicit EndlessRunebookController(Parts parts);
    EndlessRunebookController(const EndlessRunebookController&) = delete;
    EndlessRunebookController& operator=(const EndlessRunebookController&) = delete;

    // Opens the book with an empty page, and closes it.
    void SlideUp();
    void SlideDown();
    // A tap on slot `slot`: its rune goes onto the page. False for an empty slot or a closed book.
    bool ShowRune(int slot);
    // A tap on the page's rune: activates it when it is ready. False when nothing started.
    bool ActivateShownRune();

    // What a headless player does: the button's tap (refused while the button cannot be tapped),
    // and the tap outside the book.
    bool OpenRunebook();
    bool CloseRunebook();

    bool IsOpen() const { return open; }
    // The slot whose rune is on the page, or -1 for an empty page.
    int ShownSlot() const { return shownSlot; }
    const Runebook& Book() const { return book; }
    // The book, the six slots, the page's rune, the page's details and the area outside the book.
    const std::vector<Node*>& TutorialObjects() const { return tutorialObjs; }

    // The rune type's activation cue; empty for the kinds that have none.
    static std::string_view ActivationSound(RuneType type);

    Node& Root() const { return *root; }
    Node& BookNode() const { return *bookNode; }
    const EndlessRuneslotController& Slot(int index) const { return *slots[static_cast<size_t>(index)]; }
    const EndlessRunepageController& Page() const { return *page; }
    const EndlessActiveRuneController& ActiveRow() const { return *activeRow; }
    const EndlessRuneHighlightButtonController& Highlights() const { return *highlights; }

private:
    void Build(Node& parent);
    void Redraw();
    void PlayActivation(RuneType type);
    bool FirstAttempt() const;
    bool OpenedBefore() const;
    Sequence StartTutorialLater();

    Runebook& book;
    Node& runebookButton;
    SoundCues& sounds;
    EndlessEvents& events;
    KeyValueStore& settings;
    PopupStack& popups;
    std::function<int()> endlessAttempts;

    Node* root = nullptr;
    Node* outside = nullptr;
    Node* bookNode = nullptr;
    std::array<std::unique_ptr<EndlessRuneslotController>, SLOTS> slots;
    std::unique_ptr<EndlessRunepageController> page;
    std::unique_ptr<EndlessActiveRuneController> activeRow;
    std::unique_ptr<EndlessRuneHighlightButtonController> highlights;
    std::vector<Node*> tutorialObjs;
    int shownSlot = -1;
    bool open = false;
    Connection changedHeard;
    Connection activatedHeard;
};

}  // namespace delvyn
