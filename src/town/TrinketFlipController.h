#pragma once
// The turn of the trinket shop's card (owned by TrinketShopMenuController): the card narrows to
// its edge, the shop changes what it shows at the midpoint (MidFlip for a bag just bought,
// ChangeBuyMenuInfo when browsing owned trinkets) and the card widens again, then the shop is told
// the flip has finished. It plays the card-flip sound as it starts.
#include "platform/Scene.h"

namespace delvyn {

class SoundCues;
class TrinketShopMenuController;

class TrinketFlipController : public Behaviour {
public:
    static constexpr float HALF_SECONDS = 0.2f;
    static constexpr int STEPS_PER_HALF = 6;

    TrinketFlipController(Node& card, SoundCues& sounds, TrinketShopMenuController& shop);

    // Ignored while a flip is already under way.
    void Flip(bool isNew);
    bool IsFlipping() const { return flipping; }

protected:
    // A page closed mid-turn leaves the card whole and ready to turn again.
    void OnDisable() override;

private:
    Sequence FlipCard(bool isNew);

    Node& card;
    SoundCues& sounds;
    TrinketShopMenuController& shop;
    bool flipping = false;
};

}  // namespace delvyn
