/*
 * Gives shell tests a complete world in which time moves only when a test says so. The constructor
 * assembles engine, audio and shell; AddPlayer adds the profile part for tests that need it. Run
 * is the one place where time passes, and Frame and Tap are built on it. Sounds pile up in the
 * recording device until TakePlays reads and clears them.
 */
#pragma once
// A world with the shell on a manual clock, a silent audio device with a few known clips, and
// (optionally) a player from the profile tests' catalogue, so the bars have numbers to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/WorldBuilder.h"
#include "audio/AudioPlayerController.h"
#include "audio/SoundEffectUtility.h"
#include "content/AssetStorage.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"
#include "platform/headless/SeededRandom.h"
#include "profile/PlayerController.h"
#include "profile/TrinketController.h"
#include "profile/ProfileTestWorld.h"
#include "profile/RecordingAccountProblemNotice.h"
#include "shell/RecordingShellRequests.h"

namespace delvyn::test {

// The same list feeds the audio device and the sound effect names, so the two can't disagree. A
// test that expects a new sound has to add its clip here.
inline const std::vector<std::string>& ShellTestEffects() {
    static const std::vector<std::string> effects = {"Open_Training_01",    "Paper_Slide_Down",
                                                     "Paper_Slide_Down_01", "Paper_Slide_Down_Fast_01",
                                                     "Paper_Slide_Up",      "Paper_Slide_Up_01",
                                                     "Travel_Enter_01",     "Door_Open_01",
                                                     "Bag_Open_01",         "Town_Portal_01",
                                                     "Generic_Button_01",   "Blacksmith_Open_01",
                                                     "Vozur_Open_01",       "Card_Flip2_01"};
    return effects;
}

class ShellTestWorld {
public:
    // The order follows the needs of each part: the engine and scene first, then the device with
    // its clips, and the shell last, when the world already holds them.
    ShellTestWorld() : clock(At(9, 12)) {
        WorldBuilder build(world, {clock, random, settings});
        build.WithEngine();
        engine = &build.GetEngine();
        engine->SetClampDelta(false);
        scene = &build.GetScene();
        for (const std::string& clip : ShellTestEffects()) audio.AddClip(clip, 1.0f);
        world.Provide<AudioDevice>(audio);
        build.WithShell(requests);
        Instance<SoundEffectUtility>().SetSoundEffects(ShellTestEffects());
    }

    // A catalogue and a player (500 coins, 100 gems, 3 tickets, level 3 with 40 of 50 experience).
    Player& AddPlayer() {
        catalogue = &world.Add<AssetStorage>(settings, random, clock, "1.0.0");
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // nothing and this one returns the player.
        EXPECT_TRUE(catalogue->LoadDocument(ProfileTestContent()));
        players = &world.Add<PlayerController>(secure, settings, clock, *catalogue, accountProblems);
        world.Add<TrinketController>(*players, *catalogue, random);
        players->SetupPlayer(SamplePlayer(), false);
        return *players->GetCurrentPlayer();
    }

    // Makes this world the current one first. The clock is advanced from inside the engine's loop,
    // so code that reads the clock and code that counts frame time see the same time pass.
    void Run(double seconds) {
        world.MakeCurrent();
        engine->RunFor(
            seconds, [this](double s) { clock.Advance(s); }, 0.01);
    }
    void Frame() { Run(0.0001); }
    // A deliberate tap: the player has read the panel, so the input guard is over first.
    void Tap(const std::string& path) {
        // The small extra carries the time past the end of the guard instead of leaving it exactly
        // on the edge.
        if (const double guard = engine->TapGuardLeft(); guard > 0.0) Run(guard + 1e-4);
        Node* node = scene->Find(path);
        // Ends only Tap when the path is wrong; the calling test is marked as failed but carries
        // on.
        ASSERT_NE(node, nullptr) << path;
        const Rect rect = node->WorldRect();
        // The tap goes to a point on the screen, not to the node, so something lying in front can
        // catch it. It is only queued here and needs the frame below to be handled.
        engine->QueueTap(rect.Center().x, rect.Center().y);
        Frame();
    }

    // Plays recorded since the last call, as "clip@delay".
    std::vector<std::string> TakePlays() {
        std::vector<std::string> out;
        // The delay is cut, not rounded, to three characters: 0.4 is written as 0.400000 and
        // becomes "0.4", and 0.45 would become "0.4" too. This holds one decimal for delays below
        // ten.
        for (const auto& play : audio.Plays()) out.push_back(play.clip + "@" + std::to_string(play.delay).substr(0, 3));
        audio.ClearPlays();
        return out;
    }

    ManualClock clock;
    MemoryKeyValueStore settings;
    MemorySecureStore secure;
    SeededRandom random{3};
    HeadlessAudio audio;
    RecordingAccountProblemNotice accountProblems;
    RecordingShellRequests requests;
    // Declared after the clock, stores, random source and audio device that it is given. Members
    // are destroyed in reverse order, so the world goes first, while all of those still exist.
    World world;
    Engine* engine = nullptr;
    Scene* scene = nullptr;
    // This pointer and the next stay null until AddPlayer has been called.
    AssetStorage* catalogue = nullptr;
    PlayerController* players = nullptr;
};

}  // namespace delvyn::test
