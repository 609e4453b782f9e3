#include "shell/OnTopAnimationsController.h"

#include "app/World.h"
#include "platform/Random.h"

namespace delvyn {

OnTopAnimationsController::OnTopAnimationsController(Node& parent) : root(&parent.AddChild("onTopAnimations")) {
    root->SetSize(1080, 1920);
    animations = DefaultAnimations();
    BuildNodes();
}

OnTopAnimationsController& OnTopAnimationsController::Instance() {
    return delvyn::Instance<OnTopAnimationsController>();
}

std::vector<OnTopAnimationsController::Animation> OnTopAnimationsController::DefaultAnimations() {
    std::vector<Animation> list;
    for (WeaponType type : {WeaponType::Sword, WeaponType::Hammer, WeaponType::Axe, WeaponType::Daggers,
                            WeaponType::Bow, WeaponType::Staff}) {
        list.push_back({WeaponWord(type) + "Strike", DEFAULT_WEAPON_TIME});
    }
    for (int type = 0; type <= static_cast<int>(StatusType::Bleed); ++type) {
        list.push_back({StatusWord(static_cast<StatusType>(type)) + "Burst", DEFAULT_STATUS_TIME});
    }
    return list;
}

std::string OnTopAnimationsController::WeaponWord(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::Sword: return "Sword";
        case WeaponType::Hammer: return "Hammer";
        case WeaponType::Axe: return "Axe";
        case WeaponType::Daggers: return "Dagger";
        case WeaponType::Bow: return "Bow";
        case WeaponType::Staff: return "Staff";
        case WeaponType::None: break;
    }
    return {};
}

std::string OnTopAnimationsController::StatusWord(StatusType statusType) {
    switch (statusType) {
        case StatusType::Fire: return "Fire";
        case StatusType::Frost: return "Frost";
        case StatusType::Stun: return "Stun";
        case StatusType::Shock: return "Shock";
        case StatusType::Poison: return "Poison";
        case StatusType::Water: return "Water";
        case StatusType::Bleed: return "Bleed";
        case StatusType::None: break;
    }
    return {};
}

void OnTopAnimationsController::SetAnimations(std::vector<Animation> list) {
    animations = std::move(list);
    StopAllSequences();
    root->DestroyChildren();
    BuildNodes();
}

void OnTopAnimationsController::BuildNodes() {
    nodes.clear();
    for (const Animation& animation : animations) {
        Node& node = root->AddChild(animation.name);
        node.SetActive(false);
        nodes.push_back(&node);
    }
}

float OnTopAnimationsController::SpawnAnimationByType(WeaponType weaponType, StatusType statusType) {
    const std::string statusWord = StatusWord(statusType);
    const std::string word = statusWord.empty() ? WeaponWord(weaponType) : statusWord;
    if (word.empty()) return 0.0f;
    std::vector<size_t> taken;
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].name.find(word) != std::string::npos) taken.push_back(i);
    }
    if (taken.empty()) return 0.0f;
    // A single candidate needs no roll, so scripted rolls of a fight stay the fight's own.
    size_t pick = taken.front();
    if (taken.size() > 1) pick = taken[static_cast<size_t>(delvyn::Instance<Random>().Range(0, static_cast<int>(taken.size())))];
    lastSpawned = animations[pick].name;
    nodes[pick]->SetActive(false);
    nodes[pick]->SetActive(true);
    StartSequence(HideAfter(nodes[pick], animations[pick].time));
    return animations[pick].time;
}

Sequence OnTopAnimationsController::HideAfter(Node* node, float time) {
    NodeHandle handle = node->Handle();
    co_await Wait(time);
    if (Node* alive = handle.Get()) alive->SetActive(false);
}

}  // namespace delvyn
