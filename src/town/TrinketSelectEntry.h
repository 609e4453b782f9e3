#pragma once
// One tile of the trinket shop's list (owned by TrinketShopMenuController, which keeps one per
// catalogue trinket and hands them out in the list's order). A tile shows the trinket as locked
// (level too low: the locked bag and the level it needs, a coming-soon tag when the player is at
// most two levels short), as a closed bag with its gem price, or revealed when owned; the new tag
// shows on a reachable trinket (ids 2 and up) until its detail view has been seen once.
//
//   trinket<ID>                (renamed for the trinket it shows; a tap selects it)
//     picture
//     gemIcon, costText        gem price
//     levelText                "LV <RequiredLevel>"
//     newTag/label, comingSoonTag/label, equippedTag/label
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace delvyn {

class KeyValueStore;
class SoundCues;
struct Trinket;

class TrinketSelectEntry {
public:
    enum class State { Locked, ComingSoon, Bag, Owned };

    static constexpr float WIDTH = 230.0f;
    static constexpr float HEIGHT = 270.0f;
    static constexpr int COMING_SOON_LEVELS = 2;
    static constexpr int FIRST_ID_WITH_NEW_TAG = 2;
    static constexpr const char* SELECTED_SUFFIX = "_selected";

    TrinketSelectEntry(Node& parent, SoundCues& sounds, KeyValueStore& settings);

    // Fills the tile for a trinket at the player's level; `onSelect` runs on a tap when reachable.
    void Setup(std::shared_ptr<const Trinket> trinket, int playerLevel, bool owned, bool worn,
               std::function<void(int trinketID)> onSelect);
    void Hide();

    // The state a trinket's tile takes, and whether its new tag shows.
    static State StateFor(const Trinket& trinket, int playerLevel, bool owned);
    static bool ShowsNewTag(const Trinket& trinket, State state, const KeyValueStore& settings);
    static std::string SelectedKey(int trinketID);

    const Trinket* GetTrinket() const { return trinket.get(); }
    State GetState() const { return state; }
    bool NewTagShown() const { return newTag->ActiveSelf(); }
    bool EquippedTagShown() const { return equippedTag->ActiveSelf(); }
    bool ComingSoonTagShown() const { return comingSoonTag->ActiveSelf(); }
    const std::string& PictureKey() const;
    Node& Root() const { return *node; }

private:
    SoundCues& sounds;
    KeyValueStore& settings;
    std::shared_ptr<const Trinket> trinket;
    State state = State::Locked;
    Node* node;
    Node* picture;
    Node* gemIcon;
    Node* costText;
    Node* levelText;
    Node* newTag;
    Node* comingSoonTag;
    Node* equippedTag;
};

const char* TrinketTileStateName(TrinketSelectEntry::State state);

}  // namespace delvyn
