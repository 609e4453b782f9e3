#pragma once
// The endless dungeon's shop checkpoint: the shopkeeper with her balloon, the list of the phase's
// offers (EndlessShopEntryController) and the page of one offer (EndlessShopMenuController), on
// the slide-out panel. The list is built afresh each time it is shown: weapons, then armour, each
// cheapest first and without what the player owns in this lap; then, on the first lap only, the
// next levels of owned runes and, while the runebook has room, the first level of each kind not
// owned, each group cheapest first. Blue coins buy gear (worn at once) and runes (into the
// runebook). Back on the list leaves the checkpoint: the attempt hears it once and closes the panel.
// The shopkeeper's moments go out as EndlessEvents::shopkeeperCue ("greeting" once per game,
// "gearTap", "runeTap", "purchase", "leaving") at `balloonAnchor`; the very first attempt's first
// shop starts its tutorial (EndlessEvents::firstShop at the shopkeeper, "SHOP_FIRST").
// One per game, built with the endless services; it lives as long as the game.
//
//   endlessShop
//     headerText, backButton/label, coinIcon, coinsText
//     shopkeeper, balloonAnchor
//     listView/listArea                (drag to scroll the offers)
//     listView/entries/offer<i>...     (see EndlessShopEntryController)
//     detailView                       (see EndlessShopMenuController)
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "endless/EndlessCheckpoint.h"
#include "endless/EndlessLap.h"
#include "endless/EndlessShopEntryController.h"
#include "endless/EndlessShopMenuController.h"
#include "endless/EndlessShopOffer.h"
#include "platform/Scene.h"

namespace delvyn {

class AssetStorage;
class EndlessShopCustomer;
class KeyValueStore;
class LootUtility;
class PotionConfirmMenuController;
class RuneUtility;
class Runebook;
class SlideOutScreenController;
class SoundCues;
class StatusUtility;
struct EndlessEvents;
struct EndlessShopPhase;

class EndlessShopController : public EndlessCheckpoint, public SequenceOwner {
public:
    static constexpr const char* HEADER = "THE RUNE VAULT";
    static constexpr const char* SHOPKEEPER_PICTURE = "shopkeeper_endless";
    static constexpr const char* SHOP_FIRST_KEY = "SHOP_FIRST";
    static constexpr float GREETING_DELAY = 0.5f;
    static constexpr int COLUMNS = 4;
    // The offers' window, below the shopkeeper: rows that do not fit in it whole are not drawn.
    static constexpr float LIST_TOP = -255.0f;
    static constexpr float VIEW_HEIGHT = 1120.0f;

    struct Services {
        EndlessShopCustomer& customer;
        Runebook& runebook;
        const EndlessLap& lap;
        const RuneUtility& runes;
        const AssetStorage& catalogue;
        const StatusUtility& statuses;
        const LootUtility& frames;
        SlideOutScreenController& slideOut;
        PotionConfirmMenuController& confirm;
        SoundCues& sounds;
        EndlessEvents& events;
        KeyValueStore& settings;
        // The player's "Endless Attempts" statistic: 0 during the very first attempt.
        std::function<int()> endlessAttempts;
    };

    enum class View { Closed, List, Detail };

    // Builds the shop under `parent`, hidden until a checkpoint opens it.
    EndlessShopController(Node& parent, Services services);
    ~EndlessShopController() override;

    // Drops the shop down in the slide-out panel with the phase's offers; `leaving` is called once,
    // when the player taps back on the list.
    void Open(const EndlessShopPhase& phase, std::function<void()> leaving) override;
    // The slide-out panel's set-up as the page opens: shows the list.
    void Init(const EndlessShopPhase& phase);
    void GoToList();
    void GoToShop(const EndlessShopOffer& selected, bool isEquipped, Comparing comp);

    // What a confirmed purchase does (the page has asked and checked the coins).
    void BuyGear(const std::shared_ptr<const EndlessGear>& gear);
    void BuyRune(const EndlessRune& rune);
    void UpgradeRune(const EndlessRune& rune);
    void Cue(const char* moment);

    // The offers of `phase` for this player, in the list's order.
    static std::vector<EndlessShopOffer> Offers(const EndlessShopPhase& phase, const EndlessShopCustomer& customer,
                                                const Runebook& runebook, const EndlessLap& lap, const RuneUtility& runes);

    // For the console and tests: what is shown, and the player's moves.
    View CurrentView() const;
    const std::vector<EndlessShopOffer>& ListedOffers() const { return offers; }
    const std::vector<std::unique_ptr<EndlessShopEntryController>>& Entries() const { return entries; }
    const EndlessShopMenuController& Menu() const { return *menu; }
    int Coins() const;
    const EndlessLap& Lap() const { return services.lap; }
    // Taps entry i (false when there is none); taps the page's buy or upgrade button (false when
    // neither is active); taps back.
    bool OpenOffer(size_t index);
    bool Buy();
    void Back();
    // Drags the offers up (negative) or down within their window.
    void Scroll(float dy);
    float ScrollOffset() const { return offset; }
    bool DoneGreeting() const { return doneGreeting; }
    Node& Root() const { return *root; }
    Node& Shopkeeper() const { return *shopkeeper; }
    Node& BalloonAnchor() const { return *balloonAnchor; }

private:
    void Build(Node& parent);
    void Setup(const EndlessShopPhase& phase);
    void StartFirstShopTutorial();
    void ShowEntries();
    void Arrange();
    void ShowCoins();
    void SetBackAction(std::function<void()> action);
    void Leave();
    Sequence Greet();

    Services services;
    Node* root = nullptr;
    Node* backButton = nullptr;
    Node* shopkeeper = nullptr;
    Node* balloonAnchor = nullptr;
    Node* listView = nullptr;
    Node* entriesNode = nullptr;
    std::unique_ptr<EndlessShopMenuController> menu;
    std::vector<std::unique_ptr<EndlessShopEntryController>> entries;
    std::vector<EndlessShopOffer> offers;
    const EndlessShopPhase* currentPhase = nullptr;
    std::function<void()> leaving;
    bool doneGreeting = false;
    float offset = 0.0f;
    float contentHeight = 0.0f;
};

}  // namespace delvyn
