/*
 * Assembles the shell inside a world: animation clips first, then sound, then the screen
 * controllers, popups and the callbacks between them. The world owns what is added here, and later
 * services take references to earlier ones, so the order of the Add calls follows their
 * dependencies. The audio index feeds the silent device, the music player and the sound catalogue;
 * when it cannot be loaded they get empty lists and the set-up still goes on. With an automation
 * console in the world, a snapshot of the shell's state is offered to it as well.
 */
#include "shell/ShellServices.h"

#include <fstream>
#include <sstream>

#include "audio/AudioPlayerController.h"
#include "audio/EffectSoundCues.h"
#include "audio/SoundEffectUtility.h"
#include "common/DebugLog.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/ShippedData.h"
#include "platform/World.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/SeededRandom.h"
#include "shell/CardShopTopBarController.h"
#include "shell/LogPanelController.h"
#include "shell/MainBottomBarController.h"
#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "shell/OnTopAnimationsController.h"
#include "shell/GameSpeed.h"
#include "shell/SettingsPopup.h"
#include "ui/PopupStack.h"
#include "shell/ShellAnimationClips.h"
#include "shell/ShellDrawOrder.h"
#include "shell/SlideOutScreenController.h"
#include "shell/TapBlocker.h"
#include "shell/TownTopBarController.h"
#include "ui/UiKit.h"

namespace delvyn {

namespace {

// Picks among sound variants and songs come from their own generator, so the game's rolls do not
// depend on which sounds happened to play.
constexpr uint64_t PRESENTATION_SEED = 0x5eed50d5ULL;

// The seed is fixed, so the same series of draws gives the same picks in each run.
struct PresentationRandom : SeededRandom {
    PresentationRandom() : SeededRandom(PRESENTATION_SEED) {}
};

// A device already in the world wins and the index is not used for it. Otherwise a silent device
// is added, told each clip's name and length, and provided under the AudioDevice interface so that
// later lookups find it.
AudioDevice& EnsureAudioDevice(World& world, const AudioIndex& index) {
    if (AudioDevice* device = world.TryGet<AudioDevice>()) return *device;
    HeadlessAudio& silent = world.Add<HeadlessAudio>();
    // The list holds the addresses of the two vectors, so neither is copied.
    for (const auto* list : {&index.sfx, &index.music}) {
        for (const AudioClipEntry& entry : *list) silent.AddClip(entry.name, static_cast<float>(entry.seconds));
    }
    world.Provide<AudioDevice>(silent);
    return silent;
}

// There is no default label, so a compiler can warn when a new Page has no case here; the return
// after the switch covers values outside the enum.
const char* PageName(Page page) {
    switch (page) {
        case Page::None: return "None";
        case Page::Potion: return "Potion";
        case Page::Gear: return "Gear";
        case Page::Exp: return "Exp";
        case Page::Coin: return "Coin";
        case Page::Trinket: return "Trinket";
        case Page::DungeonSelect: return "DungeonSelect";
        case Page::Inn: return "Inn";
        case Page::EndlessShop: return "EndlessShop";
        case Page::CardBacks: return "CardBacks";
    }
    return "None";
}

const char* LayoutName(TopBarLayout layout) {
    switch (layout) {
        case TopBarLayout::Town: return "Town";
        case TopBarLayout::Dungeon: return "Dungeon";
        case TopBarLayout::Endless: return "Endless";
        case TopBarLayout::CardShop: return "CardShop";
    }
    return "Town";
}

// Does nothing without a console. The provider looks the services up afresh at each call and keeps
// only a reference to the world, which must therefore outlive it. It uses Get rather than TryGet,
// so it relies on the whole shell having been added.
void AddAutomationState(World& world) {
    AutomationConsole* console = world.TryGet<AutomationConsole>();
    if (!console) return;
    console->AddStateProvider("shell", [&world] {
        auto& slideOut = world.Get<SlideOutScreenController>();
        auto& audio = world.Get<AudioPlayerController>();
        const Node& overlay = world.Get<MainOverlayController>().GetNode();
        const NewTopBarController& topBar = world.Get<NewTopBarController>();
        const Node& bottomBar = world.Get<MainBottomBarController>().GetNode();
        return nlohmann::json{{"page", PageName(slideOut.CurrentPage())},
                              {"panelDown", slideOut.IsDown()},
                              {"panelY", slideOut.GetNode().Position().y},
                              {"overlay",
                               {{"active", overlay.ActiveInHierarchy()},
                                {"opacity", overlay.Opacity()},
                                {"catchesTaps", overlay.ActiveInHierarchy() && overlay.BlocksTaps()}}},
                              {"topBar", {{"layout", LayoutName(topBar.Layout())}, {"y", topBar.GetNode().Position().y}}},
                              {"bottomBar", {{"active", bottomBar.ActiveInHierarchy()}, {"y", bottomBar.Position().y}}},
                              {"tapBlocker", world.Get<TapBlocker>().IsOn()},
                              {"music", audio.Music().Clip()},
                              {"musicVolume", audio.GetBGMusicVolume()},
                              {"sfxVolume", audio.GetSFXVolume()}};
    });
}

}  // namespace

std::string ShellServices::AudioFolder() { return ShippedData::Path("audio"); }

// A missing file and a file that does not parse end the same way: one log line and an empty index,
// so callers need no error path of their own.
AudioIndex ShellServices::LoadAudioIndex(const std::string& folder) {
    const std::string path = folder + "/" + AudioIndex::FILE_NAME;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        AddToLog("AUDIO: " + path + " cannot be read; the game plays without its clips");
        return {};
    }
    std::ostringstream text;
    // An empty file inserts nothing and leaves an empty string, which goes to Parse like any other
    // text.
    text << in.rdbuf();
    std::string error;
    if (auto parsed = AudioIndex::Parse(text.str(), error)) return *parsed;
    AddToLog("AUDIO: " + path + ": " + error);
    return {};
}

// Keeps the order of the entries, and any duplicates.
std::vector<std::string> ShellServices::Names(const std::vector<AudioClipEntry>& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const AudioClipEntry& entry : entries) names.push_back(entry.name);
    return names;
}

// Needs the Scene, the Engine and the KeyValueStore in the world beforehand. An AudioDevice or an
// OnTopAnimationsController that is already there is kept instead of a new one.
void AddShellServices(World& world, ShellRequests& requests) {
    Scene& scene = world.Get<Scene>();
    Engine& engine = world.Get<Engine>();
    ShellAnimationClips::Register(scene.Clips());

    // Sound.
    const AudioIndex index = ShellServices::LoadAudioIndex();
    AudioDevice& device = EnsureAudioDevice(world, index);
    // The music player and the sound catalogue share this one generator, so a draw by either
    // shifts what the other gets next.
    Random& presentation = world.Add<PresentationRandom>();
    auto& audio = world.Add<AudioPlayerController>(device, world.Get<KeyValueStore>(), presentation,
                                                   ShellServices::Names(index.music));
    audio.Start();
    // The step passed in is ignored in favour of the engine's unscaled time, so the audio clock
    // does not follow the game's pace. The second function tells the engine how long the player
    // can wait for its next step.
    engine.AddUpdate([&audio, &engine](float) { audio.Update(engine.UnscaledDeltaTime()); },
                     [&audio] { return audio.SecondsToNextStep(); });
    auto& sounds = world.Add<SoundEffectUtility>(ShellServices::Names(index.sfx), presentation);
    // Code that knows only the SoundCues interface reaches the catalogue through this adapter.
    world.Provide<SoundCues>(world.Add<EffectSoundCues>(sounds));

    // Screens.
    Node& shell = UiKit::Screen(scene.Root(), "shell");
    world.Add<MainOverlayController>(shell);
    world.Add<SlideOutScreenController>(shell);
    auto& bottomBar = world.Add<MainBottomBarController>(shell, requests);
    auto& topBar = world.Add<NewTopBarController>(shell);
    // These two controllers work on sections of the top bar's node tree, so the top bar has to be
    // built before them.
    world.Add<TownTopBarController>(topBar.ExpSection(), topBar.TownNumbers(), topBar.DungeonNumbers(),
                                    topBar.BottomHalfCanvas());
    world.Add<CardShopTopBarController>(topBar.CardBackShopNumbers());
    // When the world already has this controller, no "onTop" node is made either.
    if (!world.TryGet<OnTopAnimationsController>()) {
        Node& onTop = UiKit::Screen(shell, "onTop");
        onTop.SetSorting(ShellDrawOrder::SHELL_LAYER, ShellDrawOrder::ON_TOP_ANIMATIONS);
        world.Add<OnTopAnimationsController>(onTop);
    }
    world.Add<TapBlocker>(scene);
    // The settings popup keeps a reference to the pace, so this comes first.
    auto& speed = world.Add<GameSpeed>(world.Get<Engine>(), world.Get<KeyValueStore>());
    auto& settings = world.Add<SettingsPopup>(scene, PopupStack::In(world), requests, speed);
    auto& log = world.Add<LogPanelController>(scene, requests);

    // The callbacks hold references to services the world owns, so they must not be called once
    // those are gone.
    topBar.SetSettingsAction([&settings, &sounds] {
        sounds.PlayClickSound();
        settings.OpenButton();
    });
    bottomBar.openLogPanel = [&log] { log.Open(); };
    // Comes last, since the state provider expects the services above to exist.
    AddAutomationState(world);
}

}  // namespace delvyn
