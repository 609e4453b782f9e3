// The endless shop's list and an offer's page drawn offscreen at the default window size (540x960)
// with SDL's software renderer: the real game reaches the town, and the shop of the shipped endless
// content's first checkpoint drops down over it for a player in the starting gear with the first
// attempt's rune and some blue coins. Times only the drawing, one frame per iteration.
// DELVYN_BENCH_SHOTS=folder writes endless_shop_list.png, endless_shop_gear.png,
// endless_shop_confirm.png and endless_shop_rune.png (untimed), to look at the shop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "TimingSamples.h"
#include "audio/SilentSoundCues.h"
#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessShopController.h"
#include "endless/EndlessShopCustomer.h"
#include "endless/EndlessShopPhase.h"
#include "endless/Runebook.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"
#include "platform/Settings.h"
#include "run/LootUtility.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"

namespace delvyn {
namespace {

constexpr int STARTING_COINS = 1200;

// The endless player as a shop sees it, in the starting gear.
class StartingCustomer final : public EndlessShopCustomer {
public:
    // Keeps a reference to the lap, so the lap must outlive the customer. Damage is worked out
    // here once and stored as a number, while armor stays a shared pointer to the gear itself.
    StartingCustomer(const EndlessContent& content, const EndlessLap& lap)
        : lap(lap), damage(content.startingWeapon->GetDamage(lap)), armor(content.startingArmor) {}

    int CurrentCoins() const override { return coins; }
    void AddCoins(int addedCoins) override { coins += addedCoins; }
    bool HasPlayerOwnedGear(const EndlessGear& gear) const override {
        // Matches by address, not by value: an equal piece of gear held in another object does not
        // count as owned.
        return std::any_of(owned.begin(), owned.end(), [&](const auto& item) { return item.get() == &gear; });
    }
    int CurrentDamage() const override { return damage; }
    const EndlessGear& CurrentArmor() const override { return *armor; }
    void EquipGear(std::shared_ptr<const EndlessGear> gear) override {
        // The pointer is copied into the list before the armor branch below moves it away; the
        // other way round, an empty pointer would be recorded.
        owned.push_back(gear);
        // Weapon damage is taken for the lap as it stands at this moment and is not worked out
        // again until another weapon is equipped.
        if (gear->IsWeapon()) damage = gear->GetDamage(lap);
        else armor = std::move(gear);
    }

private:
    const EndlessLap& lap;
    int coins = STARTING_COINS;
    int damage;
    std::shared_ptr<const EndlessGear> armor;
    std::vector<std::shared_ptr<const EndlessGear>> owned;
};

// The returned pointer belongs to the content and is valid only while that lives; null means no
// phase is a shop.
const EndlessShopPhase* FirstShop(const EndlessContent& content) {
    for (const auto& phase : content.phases) {
        if (const auto* shop = dynamic_cast<const EndlessShopPhase*>(phase.get())) return shop;
    }
    return nullptr;
}

// Finds the first listed offer that has a rune, or has none, as asked. With gear, gear, rune it
// gives 0 for false and 2 for true. Without a match it falls back to 0, so the result alone does
// not prove the kind.
size_t FirstOf(const EndlessShopController& shop, bool rune) {
    const auto& offers = shop.ListedOffers();
    for (size_t i = 0; i < offers.size(); ++i) {
        if ((offers[i].GetRune() != nullptr) == rune) return i;
    }
    return 0;
}

void BM_EndlessShopOffscreen(benchmark::State& state) {
    SdlLibraries sdl(true, false);
    HeadlessSession session(7);
    if (!sdl.Ok() || !session.Ok() || !session.ReachTown()) {
        state.SkipWithError("the game did not reach the town");
        return;
    }
    World& world = session.App().GetWorld();
    AssetStorage& catalogue = world.Get<AssetStorage>();
    std::string error;
    // With no catalogue content nothing is loaded and the pointer stays null, so the phase check
    // below ends the benchmark in that case too.
    std::shared_ptr<const EndlessContent> content = catalogue.GetContent()
                                                        ? EndlessContent::Load(std::string(DELVYN_SOURCE_DIR) +
                                                                                   "/assets/content/endless.json",
                                                                               *catalogue.GetContent(), error)
                                                        : nullptr;
    const EndlessShopPhase* phase = content ? FirstShop(*content) : nullptr;
    if (!phase) {
        state.SkipWithError(("no endless shop to show: " + error).c_str());
        return;
    }
    EndlessLap lap(content->steps);
    StartingCustomer customer(*content, lap);
    Runebook runebook;
    runebook.AddPlayerRune(content->testRune->rune);
    SilentSoundCues sounds;
    EndlessEvents events;
    EndlessShopController shop(session.App().GetScene().Root(),
                               EndlessShopController::Services{customer, runebook, lap, content->runes, catalogue,
                                                               world.Get<StatusUtility>(), world.Get<LootUtility>(),
                                                               world.Get<SlideOutScreenController>(),
                                                               world.Get<PotionConfirmMenuController>(), sounds, events,
                                                               world.Get<KeyValueStore>(), [] { return 1; }});
    // Everything handed to the controller is declared above it, so it is destroyed after the
    // controller.
    shop.Open(*phase, [] {});
    session.Advance(1.5);

    OffscreenRenderer offscreen(session.App().GetScene(), 540, 960);
    const char* shotsFolder = std::getenv("DELVYN_BENCH_SHOTS");
    const std::string shots = shotsFolder ? shotsFolder : "";
    auto shot = [&](const char* name) {
        if (!shots.empty()) offscreen.Capture(shots + "/" + name, error);
    };
    shot("endless_shop_list.png");
    shop.OpenOffer(FirstOf(shop, false));
    session.Advance(0.2);
    shot("endless_shop_gear.png");
    shop.Buy();  // the confirmation dialog asks over the page
    session.Advance(0.5);
    shot("endless_shop_confirm.png");
    world.Get<PotionConfirmMenuController>().ExitButton();
    session.Advance(0.2);
    shop.Back();
    shop.OpenOffer(FirstOf(shop, true));
    session.Advance(0.2);
    shot("endless_shop_rune.png");
    shop.Back();

    auto& advance = session.App().GetPlatform().advanceClock;
    TimingSamples times;
    int frame = 0;
    for (auto _ : state) {
        // Every so often the player opens an offer's page or goes back to the list.
        if (++frame % 60 == 0) {
            state.PauseTiming();
            // Starting from the list, frame 60 opens offer 1, 120 goes back, 180 opens offer 0,
            // 240 goes back and 300 opens offer 2.
            if (shop.CurrentView() == EndlessShopController::View::List) shop.OpenOffer(frame / 60 % 3);
            else shop.Back();
            state.ResumeTiming();
        }
        // The clock step and the game frame stay outside the timed call, so the samples hold
        // drawing alone.
        advance(1.0 / 60.0);
        session.App().Frame();
        times.Time([&] { offscreen.Render(); });
    }
    times.Report(state);
    state.counters["missing_pictures"] = static_cast<double>(offscreen.MissingPictures().size());
}
// A fixed count gives each run the same mix of list and page frames: 300 steps of 1/60 second are
// five seconds of game time.
BENCHMARK(BM_EndlessShopOffscreen)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace delvyn
