#pragma once
// A world with the frame loop, the popup stack and the rewarded ads on a manual clock, over an ad
// service the test chooses (the scripted one, or the game's stand-in drawn in the scene). The
// message popup is recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdLoadingPopupController.h"
#include "ads/AdServices.h"
#include "app/WorldBuilder.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn::test {

inline AdSettings TestAdSettings() {
    AdSettings settings = AdSettings::Built();
    settings.supportEmail = "help@delvyn.example";
    return settings;
}

class AdTestWorld {
public:
    AdTestWorld() {
        WorldBuilder build(world, {clock, random, settings});
        build.WithEngine().WithPopups();
        engine = &build.GetEngine();
        engine->SetClampDelta(false);
        scene = &build.GetScene();
    }

    // Adds the ads on `sdk`; call once, after choosing the service.
    GlobalAdController& AddAds(RewardedAds& sdk) {
        ads = &AddAdServices(world, sdk, TestAdSettings(), [this](const std::string& text) { messages.push_back(text); });
        waiting = &world.Get<AdLoadingPopupController>();
        return *ads;
    }

    // Runs frames for `seconds` of the manual clock, never more than 10 ms apart, so that a check
    // made afterwards sees what a player would see at that moment.
    void Run(double seconds) {
        world.MakeCurrent();
        engine->RunFor(
            seconds, [this](double s) { clock.Advance(s); }, 0.01);
    }
    void Tap(const std::string& path) {
        Node* node = scene->Find(path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->ActiveInHierarchy()) << path;
        const Rect rect = node->WorldRect();
        engine->QueueTap(rect.Center().x, rect.Center().y);
        Run(0.01);
    }
    std::string Text(const std::string& path) const {
        Node* node = scene->Find(path);
        return node && node->GetText() ? node->GetText()->Text() : std::string("<no text at " + path + ">");
    }

    ManualClock clock;
    MemoryKeyValueStore settings;
    SeededRandom random{5};
    World world;
    Engine* engine = nullptr;
    Scene* scene = nullptr;
    GlobalAdController* ads = nullptr;
    AdLoadingPopupController* waiting = nullptr;
    std::vector<std::string> messages;
};

}  // namespace delvyn::test
