#pragma once
// The flips of the loot screen's two cards. Each flip plays the card-flip sound and an animation
// whose midpoint calls the loot area, so the card changes while it is edge-on.
#include "platform/Scene.h"

namespace delvyn {

class EndGameLootAreaController;

class SoundCues;

class EquipmentFlipController : public SequenceOwner {
public:
    EquipmentFlipController(Node& foundCard, Node& equippedCard, EndGameLootAreaController& area);

    void LeftArrowButton();
    void RightArrowButton();
    void EquippedTimedExternal(float waitTime);
    void EquippedFlip();

private:
    SoundCues& sounds;
    Sequence FlipEquippedAfter(float waitTime);

    Animator* found;
    Animator* equipped;
};

}  // namespace delvyn
