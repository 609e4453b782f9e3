#pragma once
// A world that plays endless attempts and nothing else: the run sandbox's world (manual clock,
// in-memory stores, the run's services, a catalogue and a player service) with the endless
// services on it, the endless shop as its checkpoint on a bare slide-out panel, and the trap game
// sprung on every trap card. The top bar's counters go nowhere (the numbers are on the endless
// player). The endless simulator, its benchmark and the bot's tests drive it; a whole attempt
// takes a few milliseconds because the clock only moves when they fast-forward it.
//
// The game runs at GAME_SPEED: while the attempt waits frame by frame (a card being played), each
// frame covers that many frames' worth of game time, so an attempt needs an eighth of the frames.
// Every timer still lands on its own moment and the rules are the same; only the moments at which
// a frame-by-frame wait notices its condition are coarser.
//
// The endless content is given once the campaign content is in the catalogue (UseContent); the
// shop is built for it then.
#include <functional>
#include <memory>
#include <string>

#include "app/RunSandbox.h"
#include "app/SilentEndlessCounters.h"
#include "audio/SilentSoundCues.h"
#include "endless/EndlessCheckpoint.h"
#include "run/InPlaceRunPanels.h"
#include "run/RunExits.h"

namespace delvyn {

class EndlessCardController;
class EndlessCardTrapController;
class EndlessContent;
class EndlessGameflowController;
class EndlessPlayerController;
class EndlessShopController;
class Runebook;
class SlideOutScreenController;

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
    // The open checkpoint's shop; null before any content is given.
    EndlessShopController* Shop() { return shop.get(); }
    // The trap game of the trap card being played (or played last); null before the first.
    EndlessCardTrapController* Trap() { return trap.get(); }
    // Counts the trap games sprung, so a player can tell a new one from the last.
    int TrapsSprung() const { return trapsSprung; }
    double GameTime();

    bool RunUntil(const std::function<bool()>& done, double limitSeconds) { return base.RunUntil(done, limitSeconds); }

private:
    // The attempt meets its checkpoint through this door: the shop is built after the attempt's
    // player, whom it serves.
    struct ShopDoor final : EndlessCheckpoint {
        EndlessSandbox* owner = nullptr;
        void Open(const EndlessShopPhase& phase, std::function<void()> leaving) override;
    };
    struct NoTown final : RunExits {
        void ReturnToTown() override {}
        void LeaveTown() override {}
    };

    void SpringTrap(EndlessCardController& card, bool isTutorial);

    SilentSoundCues silence;
    NoTown noTown;
    InPlaceRunPanels panels{silence};
    SilentEndlessCounters counters;
    ShopDoor door;
    RunSandbox base;
    SlideOutScreenController* slideOut = nullptr;
    EndlessGameflowController* attempt = nullptr;
    std::shared_ptr<const EndlessContent> content;
    std::unique_ptr<EndlessShopController> shop;
    std::unique_ptr<EndlessCardTrapController> trap;
    int trapsSprung = 0;
};

}  // namespace delvyn
