/*
 * Wires the speakers and the help popup into a World. Services are added in dependency order: the
 * controller first, then the balloons that hold a reference to it, then the frame system that
 * gives the balloons their time. Cues arrive through signals and hooks, and the automation console
 * reads the result as JSON. Parts fetched with TryGet are optional, and their wiring is skipped
 * when absent; those fetched with Get must already be there.
 */
#include "tutorial/DialogueServices.h"

#include <nlohmann/json.hpp>

#include "content/AssetStorage.h"
#include "endless/EndlessEvents.h"
#include "online/OnlineSettings.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/FrameSystemOf.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/Web.h"
#include "platform/World.h"
#include "shell/SettingsPopup.h"
#include "town/TownEvents.h"
#include "town/TownHooks.h"
#include "tutorial/DialogueController.h"
#include "tutorial/HelpPopup.h"
#include "tutorial/ShopkeeperBalloons.h"
#include "ui/PopupStack.h"

namespace delvyn {

namespace {

// Closed leaves the switch and shares the final return, which also covers a value outside the
// enum.
const char* StateName(DialogueBalloonController::State state) {
    switch (state) {
        case DialogueBalloonController::State::Opening: return "opening";
        case DialogueBalloonController::State::Open: return "open";
        case DialogueBalloonController::State::Closing: return "closing";
        case DialogueBalloonController::State::Closed: break;
    }
    return "closed";
}

nlohmann::json BalloonsState(const ShopkeeperBalloons& speakers, const HelpPopup& help) {
    nlohmann::json shown = nlohmann::json::array();
    for (const auto& balloon : speakers.Balloons()) {
        Node* anchor = balloon->Anchor();
        // The null check comes first because the anchor's path is read below; closed balloons stay
        // in the list but are not reported.
        if (!anchor || balloon->GetState() == DialogueBalloonController::State::Closed) continue;
        shown.push_back({{"anchor", anchor->Path()},
                         {"state", StateName(balloon->GetState())},
                         {"text", balloon->Words()},
                         {"timeLeft", balloon->TimeLeft() < 0.0f ? 0.0f : balloon->TimeLeft()}});
    }
    return {{"balloons", std::move(shown)}, {"helpOpen", help.IsOpen()}, {"helpVersion", help.VersionText()}};
}

HelpPopup& AddHelp(World& world) {
    const OnlineSettings* online = world.TryGet<OnlineSettings>();
    HelpPopup::Links links;
    // Without online settings both addresses stay empty, and pressing a link then only writes to
    // the log.
    if (online) links = {online->termsOfUseUrl, online->privacyPolicyUrl};
    const AssetStorage* catalogue = world.TryGet<AssetStorage>();
    HelpPopup& help = world.Add<HelpPopup>(world.Get<Scene>(), PopupStack::In(world), world.TryGet<WebOpener>(), links,
                                           catalogue ? catalogue->AppVersion() : std::string(DELVYN_APP_VERSION));
    // The lambda captures the popup itself, not the local reference, so it still works after this
    // function returns; the popup must outlive the settings popup's use of it.
    if (SettingsPopup* settings = world.TryGet<SettingsPopup>()) settings->openHelp = [&help] { help.Open(); };
    return help;
}

}  // namespace

void AddDialogueServices(World& world) {
    DialogueController& dialogue = world.Add<DialogueController>(world.Get<KeyValueStore>(), world.Get<Random>());
    ShopkeeperBalloons& speakers = world.Add<ShopkeeperBalloons>(dialogue, world.Get<Random>(),
                                                                 world.TryGet<TweenRunner>());
    world.Get<Engine>().AddSystem(world.Add<FrameSystemOf<ShopkeeperBalloons>>(speakers));
    speakers.Listen(world.Get<TownEvents>().shopkeeperCue);
    // The endless shop has its own signal, connected only when that part of the game is in this
    // world.
    if (EndlessEvents* endless = world.TryGet<EndlessEvents>()) speakers.ListenEndless(endless->shopkeeperCue);
    if (TownHooks* hooks = world.TryGet<TownHooks>()) {
        hooks->sayCardBackLine = [&speakers](Node& anchor) { speakers.SayCardBackNews(anchor); };
    }
    HelpPopup& help = AddHelp(world);
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) {
        console->AddStateProvider("dialogue", [&speakers, &help] { return BalloonsState(speakers, help); });
    }
}

}  // namespace delvyn
