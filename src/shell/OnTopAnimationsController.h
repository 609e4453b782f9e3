#pragma once
// The attack and status animations drawn over the cards (one per World). Each prepared animation
// is a node whose name contains a weapon word ("Sword", "Hammer", "Axe", "Dagger", "Bow", "Staff")
// or a status word ("Fire", "Frost", ...) and a length after which it hides itself. Combat waits
// for the length SpawnAnimationByType returns, so the lengths set the pace of a fight.
#include <string>
#include <vector>

#include "content/StatusType.h"
#include "content/WeaponType.h"
#include "platform/Scene.h"

namespace delvyn {

class Random;

class OnTopAnimationsController : public SequenceOwner {
public:
    struct Animation {
        std::string name;
        float time = 0.0f;
    };

    static constexpr float DEFAULT_WEAPON_TIME = 0.5f;
    static constexpr float DEFAULT_STATUS_TIME = 0.6f;

    // Builds one node per default animation under `parent`.
    explicit OnTopAnimationsController(Node& parent);
    static OnTopAnimationsController& Instance();

    // Starts one animation for the weapon, or for the status when it is one of the seven (a
    // status always wins), chosen uniformly among the matching ones; returns its length. With
    // nothing matching nothing shows and the answer is 0.
    float SpawnAnimationByType(WeaponType weaponType, StatusType statusType);

    // Replaces the prepared animations (the presentation's effect set).
    void SetAnimations(std::vector<Animation> list);
    const std::vector<Animation>& Animations() const { return animations; }
    const std::string& LastSpawned() const { return lastSpawned; }

    static std::vector<Animation> DefaultAnimations();
    // "Sword" ... ("Dagger" for Daggers); empty for None.
    static std::string WeaponWord(WeaponType weaponType);
    // "Fire" ... "Bleed"; empty for other types.
    static std::string StatusWord(StatusType statusType);

private:
    Sequence HideAfter(Node* node, float time);
    // The motion of a shown animation (only its look; its length is the logic's).
    static void Animate(Node& node, float time);
    void BuildNodes();

    Node* root;
    std::vector<Animation> animations;
    std::vector<Node*> nodes;
    std::string lastSpawned;
};

}  // namespace delvyn
