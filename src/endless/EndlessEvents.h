#pragma once
// What an endless attempt tells whoever listens: the moments its first-attempt tutorials start
// from, each tutorial step done, and the endless shopkeeper's moments for her balloon. The attempt
// emits and never waits for an answer; the tutorial and the balloons connect when they are built,
// tests connect recorders. Built with the endless services and handed to its controllers; a World
// service.
#include <string_view>
#include <vector>

#include "endless/EndlessEnding.h"
#include "platform/Signal.h"

namespace delvyn {

class Node;

struct EndlessEvents {
    // The first attempt starts: the top bar's objects to point at and the runebook button.
    Signal<const std::vector<Node*>&, Node&> firstTimeInEndless;
    // The first trap of the first attempt, at its card (the trap then waits for its tutorial).
    Signal<Node&> firstTrap;
    // The pile's progress nearly full on the first attempt: the dull glow and the infinity symbol.
    Signal<Node&, Node&> firstGlow;
    // The runebook opened for the first time: what its tutorial points at.
    Signal<const std::vector<Node*>&> firstRunebook;
    // The first shop checkpoint: the shopkeeper's figure.
    Signal<Node&> firstShop;
    // The running endless tutorial moves one step on.
    Signal<> tutorialStepDone;
    // A moment of the endless shopkeeper ("greeting", "gearTap", "runeTap", "purchase", "leaving")
    // at her balloon's anchor.
    Signal<std::string_view, Node&> shopkeeperCue;
    // The attempt is over (fled or lost), once, as it ends.
    Signal<const EndlessEnding&> attemptEnded;
};

}  // namespace delvyn
