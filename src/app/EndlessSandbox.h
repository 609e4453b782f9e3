#pragma once
// A world that plays endless attempts and nothing else: the run sandbox's world (manual clock,
// in-memory stores, the run's services, a catalogue and a player service) with the endless
// services on it, and the endless shop as its checkpoint on a bare slide-out panel. The top bar's
// counters go nowhere (the numbers are on the endless player). The endless simulator, its
// benchmark and the bot's tests drive it; a whole attempt takes a millisecond or two because the
// clock only moves when they fast-forward it.
//
// The game runs at GAME_SPEED on the engine's time scale (as the settings' game speed does): while
// the attempt waits frame by frame (a card being played), each frame covers that many frames' worth
// of game time, so an attempt needs an eighth of the frames.
// Every timer still lands on its own moment and the rules are the same; only the moments at which
// a frame-by-frame wait notices its condition are coarser.
//
// The endless content is given once the campaign content is in the catalogue (LoadContent or
// UseContent); without it the attempt reads the shipped file.
#include <functional>
#include <memory>
#include <string>

#include "app/RunSandbox.h"
#include "app/SilentEndlessCounters.h"
#include "audio/SilentSoundCues.h"
#include "run/InPlaceRunPanels.h"
#include "run/RunExits.h"

namespace delvyn {

class EndlessContent;
class EndlessGameflowController;
class EndlessPlayerController;
class EndlessShopController;
class Runebook;

class EndlessSandbox {
public:
    static constexpr float GAME_SPEED = 8.0f;

    explicit EndlessSandbox(std::unique_ptr<Random> random);
    ~EndlessSandbox();
    EndlessSandbox(const EndlessSandbox&) = delete;
    EndlessSandbox& operator=(const EndlessSandbox&) = delete;

    // Reads the endless file against the catalogue's campaign content and plays it from now on;
    // false (with `error`) when it does not read.
    bool LoadContent(const std::string& path, std::string& error);
    // Null changes nothing.
    void UseContent(std::shared_ptr<const EndlessContent> content);

    RunSandbox& Base() { return base; }
    World& GetWorld() { return base.GetWorld(); }
    KeyValueStore& Settings() { return base.Settings(); }
    AssetStorage& Catalogue() { return base.Catalogue(); }
    PlayerController& Players() { return base.Players(); }
    EndlessGameflowController& Attempt() { return *attempt; }
    EndlessPlayerController& Hero();
    Runebook& GetRunebook();
    EndlessShopController& Shop() { return *shop; }
    double GameTime();

    bool RunUntil(const std::function<bool()>& done, double limitSeconds) { return base.RunUntil(done, limitSeconds); }

private:
    struct NoTown final : RunExits {
        void ReturnToTown() override {}
        void LeaveTown() override {}
    };

    SilentSoundCues silence;
    NoTown noTown;
    InPlaceRunPanels panels{silence};
    SilentEndlessCounters counters;
    RunSandbox base;
    EndlessShopController* shop = nullptr;
    EndlessGameflowController* attempt = nullptr;
};

}  // namespace delvyn
