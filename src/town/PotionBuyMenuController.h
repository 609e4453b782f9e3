#pragma once
// Zuvaz's potion shop (one per World): in the town, and travelling to the player during a run. The
// list view shows a tile per catalogue potion (PotionSelectEntry); a tile opens the potion's page,
// where the player picks a count of 1 to 50 and pays in gems (the potion's gem price) or coins (its
// price at the player's level), each through the confirmation dialog. Hosted by the slide-out
// screen, which calls Setup(isTravel) as the page opens. The shop's moments for Zuvaz's speech
// balloon go out as TownEvents::shopkeeperCue ("potion" or "potionTravel"; "greeting",
// "greetingSale", "select", "selectSale", "purchase") at `balloonAnchor`.
//
//   potionShop
//     headerText              "ZUVAZ'S POTION SHOP" / "ZUVAZ'S POTIONS TO GO"
//     backButton/label        (the list closes the shop; a page goes back to the list)
//     merchant                (Zuvaz in town or on the road)
//     balloonAnchor
//     listView/tiles/potionTile<Type>...
//     detailView
//       potionGlow, potionPicture, buyBurst, nameText, descriptionText, ownedText
//       minusButton/label, countText, plusButton/label
//       gemButton/label, coinButton/label
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/PotionType.h"
#include "platform/Scene.h"

namespace delvyn {

class AssetStorage;
class KeyValueStore;
class NewTopBarController;
class PlayerController;
class PotionConfirmMenuController;
class PotionController;
class PotionSelectEntry;
class SlideOutScreenController;
class SoundCues;
struct Potion;
struct TownEvents;

class PotionBuyMenuController : public SequenceOwner {
public:
    static constexpr const char* TOWN_HEADER = "ZUVAZ'S POTION SHOP";
    static constexpr const char* TRAVEL_HEADER = "ZUVAZ'S POTIONS TO GO";
    static constexpr const char* TOWN_PICTURE = "zuvaz_town";
    static constexpr const char* TRAVEL_PICTURE = "zuvaz_travel";
    static constexpr int MIN_COUNT = 1;
    static constexpr int MAX_COUNT = 50;
    static constexpr float FLY_IN_SECONDS = 0.55f;
    static constexpr float TRAVEL_GREETING_DELAY = 3.0f;
    static constexpr float TOWN_GREETING_DELAY = 0.5f;
    static constexpr float BURST_SECONDS = 0.6f;

    struct Parts {
        TownEvents& events;
        SoundCues& sounds;
        PlayerController& players;
        const PotionController& potions;
        const AssetStorage& catalogue;
        KeyValueStore& settings;
        PotionConfirmMenuController& confirm;
        NewTopBarController& topBar;
        SlideOutScreenController& slideOut;
        // The run's animated card backs come back when a travelling shop closes.
        std::function<void()> resumeCardBacks;
    };

    // Builds the shop under `parent`, hidden until the slide-out screen opens it.
    PotionBuyMenuController(Node& parent, Parts parts);
    ~PotionBuyMenuController() override;

    void Setup(bool isTravel);
    void ShowPotionSelectMenu();
    void ShowPotionBuyMenu(PotionType pType);
    void ChangeCount(int change);
    void ShowBuyPopup(bool isGems);
    void UpdateHowMany(PotionType pType);

    // The setting that remembers the player has opened a potion's page: "Berserker_selected", ...
    static std::string SelectedKey(PotionType pType);
    static const char* TypeName(PotionType pType);
    static bool IsOnSale(const Potion& potion);
    // The confirmation's question for n potions of `name` at `total`, in gems or coins.
    static std::string BuyQuestion(bool isGems, int total, int n, const std::string& name);

    bool IsTravel() const { return isTravel; }
    bool HasSale() const { return hasSale; }
    bool InDetailView() const;
    int Count() const { return count; }
    const Potion* Selected() const { return selected.get(); }
    int GemPrice() const;
    int CoinPrice() const;
    bool MinusEnabled() const;
    int Bursts() const { return bursts; }
    const std::vector<std::unique_ptr<PotionSelectEntry>>& Tiles() const { return tiles; }
    Node& Root() const { return *root; }
    Node& BalloonAnchor() const { return *balloonAnchor; }

private:
    std::string ShopName() const;
    void Cue(const char* moment);
    void SetBackAction(std::function<void()> action);
    void Close();
    void ShowCounts();
    void Buy(bool isGems, int n);
    Sequence GreetLater(float delay, bool onSale);
    Sequence PlayBurst();

    TownEvents& events;
    SoundCues& sounds;
    PlayerController& players;
    const PotionController& potions;
    const AssetStorage& catalogue;
    KeyValueStore& settings;
    PotionConfirmMenuController& confirm;
    NewTopBarController& topBar;
    SlideOutScreenController& slideOut;
    std::function<void()> resumeCardBacks;

    Node* root;
    Node* headerText;
    Node* backButton;
    Node* merchant;
    Node* balloonAnchor;
    Node* listView;
    Node* tilesNode;
    Node* detailView;
    Node* minusButton;
    Node* burst;
    std::vector<std::unique_ptr<PotionSelectEntry>> tiles;
    std::shared_ptr<const Potion> selected;
    int count = MIN_COUNT;
    int bursts = 0;
    bool isTravel = false;
    bool hasSelected = false;
    bool hasSale = false;
};

}  // namespace delvyn
