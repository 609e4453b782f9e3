#pragma once
// The trinket shop behind the town's trinket stall (one per World, hosted on the slide-out panel).
// The list shows every catalogue trinket by the level it needs, as a locked bag, a closed bag
// for gems or the revealed trinket; the detail view shows a bag with its vague hint and price or
// an owned trinket with its descriptions and the equip button, with arrows through the owned
// trinkets when there are several. Buying asks the confirm dialog, takes the gems through the
// player service (saved and sent) and turns the card to reveal what was in the bag; a bought
// trinket is not worn until the equip button is pressed. The shopkeepers' balloon moments go out
// on TownEvents::shopkeeperCue ("trinket" for the merchant, "trinketSecond" for the other).
//
//   trinketShop
//     merchant, secondKeeper           (the two shopkeepers' portraits)
//     balloonAnchor, secondBalloonAnchor
//     selectMenu
//       headerText, backButton/label
//       tiles/trinket<ID>...            (see TrinketSelectEntry)
//     detailMenu
//       backButton/label
//       card/picture, card/burst        (the card turns: see TrinketFlipController)
//       nameText, functionalText, descriptionText, costText
//       buyButton/label, equipButton/label, equippedIcon
//       leftArrow/label, rightArrow/label
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace delvyn {

class AssetStorage;
class KeyValueStore;
class MainBottomBarController;
class NewTopBarController;
class PlayerController;
class PotionConfirmMenuController;
class SoundCues;
class TrinketController;
class TrinketFlipController;
class TrinketSelectEntry;
struct TownEvents;
struct Trinket;

class TrinketShopMenuController {
public:
    static constexpr const char* HEADER = "TRINKETS";
    static constexpr const char* UNKNOWN_NAME = "???";
    static constexpr const char* MERCHANT = "trinket";
    static constexpr const char* SECOND_KEEPER = "trinketSecond";
    static constexpr float DOOR_CLOSE_DELAY = 0.2f;
    static constexpr float BURST_SECONDS = 1.0f;
    static constexpr int COLUMNS = 4;

    struct Services {
        TownEvents& events;
        SoundCues& sounds;
        PlayerController& players;
        TrinketController& trinkets;
        const AssetStorage& catalogue;
        KeyValueStore& settings;
        PotionConfirmMenuController& confirm;
        NewTopBarController& topBar;
        MainBottomBarController* bottomBar;  // null: no bar to refresh
    };

    TrinketShopMenuController(Node& parent, Services services);
    ~TrinketShopMenuController();

    // Opens the list; `close` takes the page away (the list's back button).
    void Setup(std::function<void()> close);
    void ShowTrinketSelectMenu();
    void FillTrinketSelectMenu();
    void OnTrinketSelected(int trinketID);
    void ShowTrinketMenu(int trinketID);
    void ShowBuyPopup();
    void EquipTrinketByID(int id);
    void LeftArrow();
    void RightArrow();
    void ChangeBuyMenuInfo();
    void MidFlip();
    void FinishedFlipping();

    // The text the confirm dialog asks with.
    static std::string BuyQuestion(int cost);

    Node& Root() const { return *root; }
    bool DetailShown() const { return detailMenu->ActiveSelf(); }
    const std::shared_ptr<const Trinket>& Selected() const { return selected; }
    const std::vector<std::unique_ptr<TrinketSelectEntry>>& Tiles() const { return tiles; }
    const std::vector<int>& OwnedIDs() const { return equippedTrinketIDs; }
    int CurrentIndex() const { return currentIndex; }
    bool IsFlipping() const;
    bool HasSelectedBag() const { return hasSelectedBag; }
    Node& Detail() const { return *detailMenu; }

private:
    void Build(Node& parent);
    void BuildDetail();
    void BackToList();
    void RefreshOwned();
    void ShowOwnedInfo(const Trinket& trinket);
    void ShowEquipState(int trinketID);
    void SetArrowsInteractable(bool interactable);
    void ConfirmPurchase(int trinketID);
    void PlayBurst();
    void Cue(const char* keeper, const char* moment);
    bool IsWorn(int trinketID) const;

    Services services;
    Node* root;
    Node* merchantAnchor;
    Node* secondAnchor;
    Node* selectMenu;
    Node* tileList;
    Node* detailMenu;
    Node* card;
    Node* picture;
    Node* burst;
    Node* nameText;
    Node* functionalText;
    Node* descriptionText;
    Node* costText;
    Node* buyButton;
    Node* equipButton;
    Node* equippedIcon;
    Node* leftArrow;
    Node* rightArrow;
    std::unique_ptr<TrinketFlipController> flip;
    std::vector<std::unique_ptr<TrinketSelectEntry>> tiles;
    std::vector<int> equippedTrinketIDs;
    std::shared_ptr<const Trinket> selected;
    std::function<void()> closeAction;
    int currentIndex = 0;
    bool hasSelectedBag = false;
    bool hasSelectedTrinket = false;
};

}  // namespace delvyn
