#pragma once
// The defeat panel: the death mark over the player's card, the defeat text and the defeat effect.
// Its nodes are built by DungeonScreenLayout under "dungeon/playerDeath".
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

struct RunEvents;

class PopupStack;
class SoundCues;

class PlayerDeathController : public SequenceOwner {
public:
    static constexpr float AFTER_EFFECT_SECONDS = 1.0f;

    PlayerDeathController(Node& panel, RunEvents& events, SoundCues& sounds, PopupStack& popups);

    // Layout times.
    float deathMarkTime = 0.5f;
    float textTime = 0.5f;
    float animationLength = 1.0f;

    void StartDeath(std::function<void()> afterDeath);
    void ResetDeath();

    bool MarkShown() const { return deathMark->ActiveSelf(); }
    bool TextShown() const { return defeatText->ActiveSelf(); }

private:
    SoundCues& sounds;
    PopupStack& popups;
    Sequence Death(std::function<void()> afterDeath);

    Node* panel;
    RunEvents& events;
    Node* deathMark;
    Node* defeatText;
};

}  // namespace delvyn
