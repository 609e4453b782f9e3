#pragma once
// One entry of the endless shop's list: the offer's picture on its background (the gear's rarity
// frame, or the plain black one behind a rune), its price in blue coins, a rune's level and the
// equipped token on the next level of an owned rune. Tapping it clicks and opens the offer's page.
// Owned by the shop (EndlessShopController); its node goes with it.
//
//   offer<i>
//     background, picture, coinIcon, priceText, levelText, equippedToken
#include <functional>
#include <string>

#include "endless/EndlessLap.h"
#include "endless/EndlessShopOffer.h"
#include "platform/Scene.h"

namespace delvyn {

class AssetStorage;
class LootUtility;
class SoundCues;

class EndlessShopEntryController {
public:
    static constexpr Vec2 SIZE{230, 270};
    static constexpr float PICTURE_SIZE = 136.0f;
    static constexpr float RUNE_SCALE = 1.25f;
    static constexpr float GEAR_SCALE = 1.0f;

    struct Looks {
        const AssetStorage& catalogue;  // the gear's pictures by key
        const LootUtility& frames;      // rarity frames and the black background
        SoundCues& sounds;
    };

    // Builds the entry under `parent` as `name`, hidden until Setup.
    EndlessShopEntryController(Node& parent, const std::string& name, Looks looks);
    ~EndlessShopEntryController();
    EndlessShopEntryController(const EndlessShopEntryController&) = delete;
    EndlessShopEntryController& operator=(const EndlessShopEntryController&) = delete;

    void Setup(const EndlessShopOffer& offer, const EndlessLap& lap, std::function<void()> onOpen);

    Node& Root() const { return *entry; }
    const std::string& PictureKey() const;
    const std::string& BackgroundKey() const;
    float PictureScale() const;
    const std::string& PriceText() const;
    const std::string& LevelText() const;
    bool LevelShown() const;
    bool TokenShown() const;

    // The picture a gear record names, as the picture set knows it.
    static std::string GearPicture(const EndlessGear& gear, const AssetStorage& catalogue);

private:
    Looks looks;
    Node* entry;
    NodeHandle handle;  // the entry may go with the scene first
};

}  // namespace delvyn
