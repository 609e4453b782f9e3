/*
 * Builds one tappable potion tile and removes it again when the entry is destroyed. The
 * constructor creates the pictures, the name and both tags, then shows at most one of the tags. A
 * tap passes the potion's type to the callback given by the owner, so the tile itself knows
 * nothing of pages or prices.
 */
#include "town/PotionSelectEntry.h"

#include "content/Potion.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
Node& Tag(Node& tile, const char* name, const char* label, Color tint, Vec2 at) {
    Node& tag = UiKit::Panel(tile, name, {130, 54}, tint);
    tag.SetPosition(at);
    UiKit::Label(tag, "label", label, {120, 46}, 30);
    return tag;
}
}  // namespace

PotionSelectEntry::PotionSelectEntry(Node& parent, const std::string& name, const Potion& potion,
                                     const std::vector<std::string>& pictures, bool onSale, bool isNew,
                                     std::function<void(PotionType)> onSelect)
    : tile(&UiKit::Panel(parent, name, SIZE, UiPalette::PanelDark())), type(potion.PotionType) {
    handle = tile->Handle();
    const PotionType selected = type;
    // The button keeps its own copies of the callback and the type and does not capture the entry.
    tile->AddButton([onSelect = std::move(onSelect), selected] {
        if (onSelect) onSelect(selected);
    });
    Node& glow = UiKit::Icon(*tile, "glow", pictures.size() > 1 ? pictures[1] : "", {230, 230});
    glow.SetPosition(0, -30);
    glow.GetImage()->tint = Color{1.0f, 0.85f, 0.4f, 0.45f};  // a warm halo behind the bottle
    UiKit::Icon(*tile, "picture", pictures.empty() ? "" : pictures[0], {200, 200}).SetPosition(0, -30);
    UiKit::Label(*tile, "nameText", potion.PotionName, {280, 60}, 34).SetPosition(0, 120);
    // Both tags are created even when hidden, because SaleTagShown and NewTagShown look them up by
    // name and read their active state.
    Tag(*tile, "saleTag", "SALE", UiPalette::Danger(), {-80, -130}).SetActive(onSale);
    // A potion on sale shows its sale, never that it is new.
    Tag(*tile, "newTag", "NEW", UiPalette::Good(), {80, -130}).SetActive(!onSale && isNew);
}

PotionSelectEntry::~PotionSelectEntry() {
    // Goes through the handle, since the raw tile pointer would dangle if the scene had already
    // removed the node.
    if (Node* node = handle.Get()) node->Destroy();
}

bool PotionSelectEntry::SaleTagShown() const { return RequireNode(*tile, "saleTag").ActiveSelf(); }

bool PotionSelectEntry::NewTagShown() const { return RequireNode(*tile, "newTag").ActiveSelf(); }

}  // namespace delvyn
