#pragma once
// Adds the endless attempt's services and screen to a world that has the run's, in two steps so
// that the endless shop can be built between them (it serves the endless player and is opened by
// the attempt):
//   1. AddEndlessPlayer: the endless table (EndlessScreenLayout), the lap, the runebook's rules and
//      pages, the rune catalogue the shops sell from (the attempt fills it from its content), the
//      attempt's events, the endless player and its card. The counters are the endless top bar
//      (a test's recorder). EndlessShopSide is then what the endless shop is built with.
//   2. AddEndlessTable: the defeat and fled panels and the attempt itself, which opens its shop
//      checkpoints through `checkpoint` (the endless shop, a test's stand-in); and the attempt's
//      state and commands on the automation console when there is one. `requests` is how the
//      console's "startEndless" goes through the portal as the player would (null: the attempt
//      starts at once, as in a sandbox).
// AddEndlessServices does both.
#include "endless/EndlessShopServices.h"

namespace delvyn {

class EndlessCheckpoint;
class EndlessCounters;
class EndlessGameflowController;
class EndlessPlayerController;
class RunExits;
class RunPanels;
class ShellRequests;
class SoundCues;
class World;

struct EndlessTableParts {
    SoundCues& sounds;
    RunExits& exits;
    RunPanels& panels;
    EndlessCounters& counters;
    EndlessCheckpoint& checkpoint;
    ShellRequests* requests = nullptr;
};

EndlessPlayerController& AddEndlessPlayer(World& world, SoundCues& sounds, EndlessCounters& counters);
EndlessShopAttempt EndlessShopSide(World& world, SoundCues& sounds);
EndlessGameflowController& AddEndlessTable(World& world, EndlessTableParts parts);
EndlessGameflowController& AddEndlessServices(World& world, EndlessTableParts parts);

}  // namespace delvyn
