#pragma once
// One potion's tile in the potion shop's list: its picture over its glow, its name, and a sale tag
// when it is on sale or else a new tag while the player has never opened its page. Tapping the tile
// opens the potion's page. Owned by the shop (PotionBuyMenuController); its node goes with it.
//
//   potionTile<Type>
//     glow, picture, nameText, saleTag/label, newTag/label
#include <functional>
#include <string>
#include <vector>

#include "content/PotionType.h"
#include "platform/Scene.h"

namespace delvyn {

struct Potion;

class PotionSelectEntry {
public:
    static constexpr Vec2 SIZE{300, 320};

    // Builds the tile under `parent` as `name`; `pictures` are the potion's picture and glow.
    PotionSelectEntry(Node& parent, const std::string& name, const Potion& potion,
                      const std::vector<std::string>& pictures, bool onSale, bool isNew,
                      std::function<void(PotionType)> onSelect);
    ~PotionSelectEntry();
    PotionSelectEntry(const PotionSelectEntry&) = delete;
    PotionSelectEntry& operator=(const PotionSelectEntry&) = delete;

    PotionType Type() const { return type; }
    bool SaleTagShown() const;
    bool NewTagShown() const;
    Node& Root() const { return *tile; }

private:
    Node* tile;
    NodeHandle handle;  // the tile may go with the scene first
    PotionType type;
};

}  // namespace delvyn
