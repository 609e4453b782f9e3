#pragma once
// Adds the endless attempt's services and screen to a world that has the run's: the endless table
// (EndlessScreenLayout), the lap, the runebook's rules, the attempt's events, the endless player
// and its card, the defeat and fled panels and the attempt itself; and the attempt's state and
// commands to the automation console when there is one. The counters (the endless top bar) and
// the checkpoint (the endless shop) are given: the game's own, or a test's recorder and stand-in.
// `requests` is how the console's "startEndless" goes through the portal as the player would
// (null: the attempt starts at once, as in a sandbox).
namespace delvyn {

class EndlessCheckpoint;
class EndlessCounters;
class EndlessGameflowController;
class RunExits;
class RunPanels;
class ShellRequests;
class SoundCues;
class World;

struct EndlessServiceParts {
    SoundCues& sounds;
    RunExits& exits;
    RunPanels& panels;
    EndlessCounters& counters;
    EndlessCheckpoint& checkpoint;
    ShellRequests* requests = nullptr;
};

EndlessGameflowController& AddEndlessServices(World& world, EndlessServiceParts parts);

}  // namespace delvyn
