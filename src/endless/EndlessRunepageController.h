#pragma once
// The runebook's rune page: the rune last chosen from a slot, large, with its total charge time,
// its name, what it does at its level, its level and its state. Tapping the rune itself asks for
// its activation; the runebook decides whether a rune in that state may start. Owned by the
// runebook, which empties it on opening and redraws it whenever the runes change.
//
//   runePage
//     rune/face/{outerGlow, picture, activeGlow, chargeText}   (tapped to activate)
//     details                                                 (shown only with a rune)
//       chargeTimeCaption, chargeTimeText, nameText, descriptionText, levelText, stateText
#include <functional>
#include <string>

#include "endless/EndlessRuneFace.h"
#include "endless/PlayerRune.h"

namespace delvyn {

class Node;

class EndlessRunepageController {
public:
    // Builds the page under `parent`; `onTapRune` hears a tap on the page's rune.
    EndlessRunepageController(Node& parent, std::function<void()> onTapRune);
    EndlessRunepageController(const EndlessRunepageController&) = delete;
    EndlessRunepageController& operator=(const EndlessRunepageController&) = delete;

    // The rune to show, or null for an empty page.
    void Draw(const PlayerRune* rune);

    // "READY", "ACTIVE" or "CHARGING".
    static std::string StateName(PlayerRuneState state);

    Node& Root() const { return *page; }
    // The page's rune, which the player taps.
    Node& RuneNode() const { return *runeNode; }
    Node& Details() const { return *details; }

private:
    Node* page;
    Node* runeNode;
    EndlessRuneFace face;
    Node* details;
};

}  // namespace delvyn
