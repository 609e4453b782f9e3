/*
 * Builds and fills one reusable tile of the trinket list. The constructor makes all the nodes once
 * and leaves the tile hidden; Setup then binds it to a trinket, derives its state and switches the
 * parts on or off to match, and Hide releases the trinket again. StateFor and ShowsNewTag are pure
 * rules that depend only on their arguments. The stored "selected" flag that ends the new tag is
 * read here but written by the shop when the detail view opens.
 */
#include "town/TrinketSelectEntry.h"

#include "audio/SoundCues.h"
#include "common/TextFormat.h"
#include "content/Trinket.h"
#include "platform/Settings.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// The tag starts hidden, and its label is a child, so toggling the panel toggles both.
Node& Tag(Node& parent, const char* name, const char* text, Vec2 position, Color tint) {
    Node& tag = UiKit::Panel(parent, name, {150, 44}, tint);
    tag.SetPosition(position);
    UiKit::Label(tag, "label", text, {140, 40}, 26);
    tag.SetActive(false);
    return tag;
}
}  // namespace

const char* TrinketTileStateName(TrinketSelectEntry::State state) {
    switch (state) {
        case TrinketSelectEntry::State::Locked: return "locked";
        case TrinketSelectEntry::State::ComingSoon: return "comingSoon";
        case TrinketSelectEntry::State::Bag: return "bag";
        case TrinketSelectEntry::State::Owned: return "owned";
    }
    return "locked";
}

TrinketSelectEntry::TrinketSelectEntry(Node& parent, SoundCues& cues, KeyValueStore& store)
    : sounds(cues), settings(store) {
    node = &UiKit::Panel(parent, "trinketTile", {WIDTH, HEIGHT}, UiPalette::PanelDark());
    node->AddButton();
    picture = &UiKit::Icon(*node, "picture", "", {170, 170});
    picture->SetPosition(0, -25);
    gemIcon = &UiKit::Icon(*node, "gemIcon", "icon_gem", {44, 44});
    gemIcon->SetPosition(-50, 100);
    costText = &UiKit::Label(*node, "costText", "", {130, 44}, 34);
    costText->SetPosition(25, 100);
    costText->GetText()->SetColor(UiPalette::Gem());
    levelText = &UiKit::Label(*node, "levelText", "", {WIDTH - 20, 44}, 32);
    levelText->SetPosition(0, 100);
    newTag = &Tag(*node, "newTag", "NEW", {-50, -115}, UiPalette::Danger());
    comingSoonTag = &Tag(*node, "comingSoonTag", "SOON", {0, -115}, UiPalette::Button());
    equippedTag = &Tag(*node, "equippedTag", "WORN", {50, -115}, UiPalette::Good());
    node->SetActive(false);
}

std::string TrinketSelectEntry::SelectedKey(int trinketID) { return std::to_string(trinketID) + SELECTED_SUFFIX; }

// Level is tested before ownership, so an owned trinket above the player's level still shows as
// locked. With RequiredLevel 10, level 7 gives Locked (7 + 2 < 10), level 8 gives ComingSoon and
// level 10 gives Bag or Owned.
TrinketSelectEntry::State TrinketSelectEntry::StateFor(const Trinket& trinket, int playerLevel, bool owned) {
    if (playerLevel < trinket.RequiredLevel) {
        return playerLevel + COMING_SOON_LEVELS >= trinket.RequiredLevel ? State::ComingSoon : State::Locked;
    }
    return owned ? State::Owned : State::Bag;
}

// For id 5 the flag is stored under "5_selected"; an absent value reads as 0 and counts as not yet
// seen.
bool TrinketSelectEntry::ShowsNewTag(const Trinket& trinket, State state, const KeyValueStore& store) {
    if (state == State::Locked || state == State::ComingSoon) return false;
    if (trinket.TrinketID < FIRST_ID_WITH_NEW_TAG) return false;
    return store.GetInt(SelectedKey(trinket.TrinketID), 0) == 0;
}

void TrinketSelectEntry::Setup(std::shared_ptr<const Trinket> shown, int playerLevel, bool owned, bool worn,
                               std::function<void(int trinketID)> onSelect) {
    // The trinket must not be null, as it is dereferenced at once. From here on use the member,
    // because the parameter has been moved from.
    trinket = std::move(shown);
    state = StateFor(*trinket, playerLevel, owned);
    node->SetName("trinket" + std::to_string(trinket->TrinketID));
    node->SetActive(true);
    newTag->SetActive(ShowsNewTag(*trinket, state, settings));
    comingSoonTag->SetActive(state == State::ComingSoon);
    equippedTag->SetActive(worn);

    const bool reachable = state == State::Bag || state == State::Owned;
    Image& image = *picture->GetImage();
    // Reachability decides before ownership, in line with StateFor, so the picture and the state
    // agree.
    if (!reachable) image.sprite = trinket->LockedBagKey;
    else image.sprite = owned ? trinket->InGameImageKey : trinket->TrinketBagKey;
    levelText->SetActive(!reachable);
    levelText->GetText()->SetText("LV " + std::to_string(trinket->RequiredLevel));
    costText->SetActive(reachable);
    gemIcon->SetActive(reachable);
    costText->GetText()->SetText(WithThousands(trinket->Cost));

    Button& button = *node->GetButton();
    button.interactable = reachable;
    const int id = trinket->TrinketID;
    // The handler replaces the one from an earlier Setup, so a reused tile reports its new id. It
    // captures the tile itself, which must outlive the button's use of it, and it checks the
    // current state, not the one at setup time.
    button.onTap = [this, id, onSelect = std::move(onSelect)] {
        if (state != State::Bag && state != State::Owned) return;
        sounds.Play("Generic_Button");
        if (onSelect) onSelect(id);
    };
}

// Dropping the trinket makes GetTrinket return null, which is how others tell an unused tile from
// a filled one.
void TrinketSelectEntry::Hide() {
    node->SetActive(false);
    trinket.reset();
}

const std::string& TrinketSelectEntry::PictureKey() const { return picture->GetImage()->sprite; }

}  // namespace delvyn
