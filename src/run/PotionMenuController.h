#pragma once
// The drinking menu (one per World, built with the run): one potion card at a time in a fixed
// order, turned with the arrows, with its pictures, name, description and the number owned. Drinking
// applies the potion to the in-run player with the potion rules' values, lights its overlay, counts
// "Potions Used", tells the run's listeners and uses one up. Opened by the run's potion control
// between cards; its buy button leads to the travelling potion shop. Outside a run it only shows
// what the player owns. It sits on the popup stack while open.
//
//   potionMenu
//     background              (catches taps while open)
//     panel
//       potionCard/{potionPicture, potionGlow}   (animator "flip": the new potion at its midpoint)
//       nameText, descriptionText, ownedText
//       leftArrow/label, rightArrow/label
//       useButton/label, buyButton/label, closeButton/label
#include <array>

#include "content/PotionType.h"
#include "platform/Scene.h"

namespace delvyn {

class GameflowController;
class InGamePlayerController;
class PlayerController;
class PopupStack;
class PotionAnimationController;
class PotionController;
class RunPanels;
class SoundCues;
struct RunEvents;

class PotionMenuController : public SequenceOwner {
public:
    static constexpr std::array<PotionType, 7> ORDER{PotionType::Berserker,    PotionType::Endurance, PotionType::Barrier,
                                                     PotionType::Clairvoyance, PotionType::Swiftness, PotionType::Recovery,
                                                     PotionType::Fortune};
    static constexpr float FLIP_SECONDS = 0.3f;
    static constexpr float BUY_MENU_WAIT = 0.333f;
    static constexpr int DRAW_LAYER = 150;

    struct Parts {
        InGamePlayerController& player;
        GameflowController& gameflow;
        PotionAnimationController& overlays;
        const PotionController& potions;
        PlayerController& players;
        SoundCues& sounds;
        RunEvents& events;
        RunPanels& panels;
        PopupStack& popups;
    };

    // Builds the menu under `parent` (the scene root), closed.
    PotionMenuController(Node& parent, Parts parts);
    static PotionMenuController& Instance();

    void OpenPotionMenu(bool inDungeon);
    void LeftArrowButton();
    void RightArrowButton();
    void SetCurrentPotion();
    void FinishedFlipping();
    void UseCurrentPotion();
    void ExitPotionMenu();
    void GoToBuyMenu();

    bool IsOpen() const { return open; }
    bool InDungeon() const { return inDungeon; }
    PotionType CurrentType() const { return ORDER[currentIndex]; }
    int CurrentIndex() const { return currentIndex; }
    int OwnedCount() const;
    bool UseEnabled() const;
    bool ArrowsEnabled() const;
    Node& Root() const { return *menu; }

private:
    void Turn(int step);
    void SetArrows(bool enabled);
    void ApplyEffect(PotionType type);
    bool CanUse(PotionType type) const;
    Sequence OpenShopLater();

    InGamePlayerController& player;
    GameflowController& gameflow;
    PotionAnimationController& overlays;
    const PotionController& potions;
    PlayerController& players;
    SoundCues& sounds;
    RunEvents& events;
    RunPanels& panels;
    PopupStack& popups;

    Node* menu;
    Node* card;
    Node* leftArrow;
    Node* rightArrow;
    Node* useButton;
    Node* buyButton;
    int currentIndex = 0;
    bool inDungeon = true;
    bool open = false;
};

}  // namespace delvyn
