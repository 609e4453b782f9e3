#pragma once
// The wishing portal at the foot of the dungeon selection: it remembers the selected zone (or the
// endless dungeon), previews the zone's deck on its three cards and, when tapped, sends the player
// through the portal transition into the run. Its selection and its first-time flag (the cards
// have not been dealt since the panel opened) reset whenever it is shown and on the way back to
// the plates.
//
//   portal
//     portalButton            (tap: GoToCurrentSelectedZone)
//       normalLook            (animator, bool "endless")
//       endlessLook           (animator, bool "endless")
//     cards
//       enemyCard, treasureCard, restCard     (see PortalCardController)
#include <array>
#include <functional>
#include <memory>

#include "content/Deck.h"
#include "content/Dungeon.h"
#include "content/Zone.h"
#include "platform/scene/Node.h"
#include "town/PortalCardController.h"

namespace delvyn {

class DungeonZoneSelectController;
class ZoneMapController;

class PortalController : public Behaviour {
public:
    static constexpr const char* ENDLESS_SONG = "endless_music_1";
    static constexpr float ENDLESS_LOOK_DELAY = 0.65f;

    PortalController(Node& parent, DungeonZoneSelectController& panel);
    ~PortalController() override;

    // The dungeon-selection panel the portal belongs to.
    DungeonZoneSelectController& Panel() const { return panel; }

    void ChangeSelectedZone(int zoneID, ZoneMapController& zMap);
    void ChangeToEndlessSelected();
    void BackToDungeonSelect();
    // -1 selects the endless dungeon, any other value that zone.
    void SetCurrentSelectedExternal(int zoneID);
    void GoToCurrentSelectedZone();
    // The log panel's shortcut into the endless dungeon, past the selection: set up first, then
    // the endless zoom; no replay is recorded.
    void StartEndlessDirectly();
    void SwitchToNormalSprite();
    void SwitchToEndlessSprite();
    void SwitchToEndlessSpriteAfter(float seconds);

    // What the player would enter now: a zone, the endless dungeon, or nothing.
    const Zone* SelectedZone() const { return selectedZone.get(); }
    const Dungeon* SelectedDungeon() const { return selectedDungeon.get(); }
    bool EndlessSelected() const { return endlessSelected; }
    bool CardsDealt() const { return !firstTime; }
    bool ShowsEndlessLook() const { return endlessLook; }
    PortalCardController& EnemyCard() const { return *cards[0]; }
    PortalCardController& TreasureCard() const { return *cards[1]; }
    PortalCardController& RestCard() const { return *cards[2]; }
    Node& Root() const { return *root; }

protected:
    void OnEnable() override;

private:
    void ResetSelection();
    void SelectZone(int zoneID);
    void ShowCards(int enemies, int treasure, int rest, bool endless);
    void EnterZone();
    void EnterEndless();
    void SetLook(bool endless);
    Sequence SwitchLater(float seconds);

    Node* root;
    Node* normalLook;
    Node* endlessLookNode;
    DungeonZoneSelectController& panel;
    std::array<std::unique_ptr<PortalCardController>, 3> cards;
    std::shared_ptr<const Zone> selectedZone;
    std::shared_ptr<const Deck> selectedDeck;
    std::shared_ptr<const Dungeon> selectedDungeon;
    bool endlessSelected = false;
    bool firstTime = true;
    bool endlessLook = false;
};

}  // namespace delvyn
