#pragma once
// The card-back shop behind the town's card-back building (one per World, hosted on the slide-out
// panel). Three pages, one shown at a time: the main page with the shopkeeper's picks and one
// button per rarity (with its "new" and "worn" markers), a rarity's list (backs the player lacks
// first, then the owned ones), and a card's page where an owned back is worn (with arrows through
// the owned backs of the list it came from) and a back the player lacks is bought for gems or for
// tickets through the confirm dialog. Buying takes the price once through the player service
// (saved and sent), adds the back to the collection and leaves the worn back as it was. The
// shopkeeper's balloon moments go out on TownEvents::shopkeeperCue as "cardBacks".
//
//   cardBackShop
//     balloonAnchor
//     mainPage
//       backButton/label, headerText
//       featured/pick<ID>...                 (see CardBackEntryController)
//       rarityButtons/rarity<0..3>/label, newMarker, equippedMarker
//     listPage
//       backButton/label, headerText
//       entries/entry<ID>...
//     cardPage
//       backButton/label, card, burst, nameText
//       leftArrow/label, rightArrow/label
//       equipPanel/equipButton/label
//       paymentPanel/gemButton/label, paymentPanel/ticketButton/label
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "run/CardBackRarity.h"

namespace delvyn {

class CardBackEntryController;
class CardBackFlipController;
class CardBackUtility;
class CardShopTopBarController;
class KeyValueStore;
class NewTopBarController;
class Node;
class ParticleSystem;
class PlayerController;
class PotionConfirmMenuController;
class SoundCues;
struct CardBackSO;
struct TownEvents;

class CardBackMenuController {
public:
    static constexpr const char* SHOPKEEPER = "cardBacks";
    enum class Page { None, Main, List, Card };

    struct Services {
        TownEvents& events;
        SoundCues& sounds;
        PlayerController& players;
        const CardBackUtility& cardBacks;
        KeyValueStore& settings;
        PotionConfirmMenuController& confirm;
        NewTopBarController& topBar;
        CardShopTopBarController* shopBar;  // null: no shop counters to refresh
        ParticleSystem* particles;          // null: backs show without particles
    };

    CardBackMenuController(Node& parent, Services services);
    ~CardBackMenuController();

    Node& Root() const { return *root; }

    // Opens the main page; `close` takes the page away (the main page's back button).
    void Setup(std::function<void()> close);
    void GoToMainPage();
    void GoToListPage(CardBackRarity rarity);
    void GoToSelectPage(bool fromMain, const CardBackSO& cardBack, std::vector<int> ownedIDs);
    void LeaveShop();
    void BackToMainPage();
    void BackToListPage();

    void UpdateCard(const CardBackSO& cardBack);
    void EquipCurrent();
    void GemBuyButton();
    void TicketBuyButton();
    void PurchaseCurrent(bool withGems);
    void LeftArrow();
    void RightArrow();
    void MidFlip();
    void AfterFlip();
    bool IsFlipping() const;

    static std::string GemQuestion(const CardBackSO& cardBack);
    static std::string TicketQuestion(const CardBackSO& cardBack);

    // What the console reports.
    Page CurrentPage() const { return page; }
    CardBackRarity ListRarity() const { return listRarity; }
    const CardBackSO* Selected() const { return selected; }
    const std::vector<int>& ListedIDs() const { return listedIDs; }
    const std::vector<int>& FeaturedIDs() const { return featuredIDs; }
    bool RarityShowsNew(CardBackRarity rarity) const;

private:
    void Build(Node& parent);
    void BuildCardPage();
    void UpdateFeaturedList();
    void UpdateRarityControllers();
    void FillList();
    void ShowPage(Page shown);
    void Cue(const char* moment);
    bool Owns(int id) const;
    bool Worn(int id) const;
    void Click();
    void Browse(int step);
    void SetArrowsInteractable(bool interactable);

    Services services;
    std::function<void()> closeAction;
    Node* root = nullptr;
    Node* balloonAnchor = nullptr;
    Node* mainPage = nullptr;
    Node* featured = nullptr;
    Node* rarityButtons = nullptr;
    Node* listPage = nullptr;
    Node* listHeader = nullptr;
    Node* entries = nullptr;
    Node* cardPage = nullptr;
    Node* cardHolder = nullptr;
    Node* nameText = nullptr;
    Node* leftArrow = nullptr;
    Node* rightArrow = nullptr;
    Node* equipPanel = nullptr;
    Node* equipButton = nullptr;
    Node* paymentPanel = nullptr;
    Node* gemButton = nullptr;
    Node* ticketButton = nullptr;

    std::vector<std::unique_ptr<CardBackEntryController>> featuredEntries;
    std::vector<std::unique_ptr<CardBackEntryController>> listEntries;
    std::unique_ptr<CardBackEntryController> shownCard;
    std::unique_ptr<CardBackFlipController> flip;

    Page page = Page::None;
    bool greeted = false;
    bool cameFromMain = true;
    CardBackRarity listRarity = CardBackRarity::Common;
    const CardBackSO* selected = nullptr;
    std::vector<int> ownedOfList;  // the owned backs of the list the card page came from
    int ownedPosition = 0;
    std::vector<int> listedIDs;
    std::vector<int> featuredIDs;
};

}  // namespace delvyn
