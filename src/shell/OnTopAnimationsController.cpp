/*
 * Keeps a list of named, timed animations and one hidden picture node for each, and shows one of
 * them on request. A spawn turns the weapon or status into a word, finds the animations whose name
 * contains it, shows the chosen node, sets it moving and starts a sequence that hides it after its
 * length. The list and the nodes are matched by index, so they have to be rebuilt together.
 */
#include "shell/OnTopAnimationsController.h"

#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/World.h"

namespace delvyn {

// The list has to be filled before BuildNodes runs, since that makes one node per entry.
OnTopAnimationsController::OnTopAnimationsController(Node& parent) : root(&parent.AddChild("onTopAnimations")) {
    root->SetSize(1080, 1920);
    animations = DefaultAnimations();
    BuildNodes();
}

OnTopAnimationsController& OnTopAnimationsController::Instance() { return delvyn::Instance<OnTopAnimationsController>(); }

// Names are a word plus a suffix, such as "SwordStrike" or "FireBurst". The word is what a spawn
// and the picture lookup search for; "Burst" is what Animate reads to pick the status motion.
std::vector<OnTopAnimationsController::Animation> OnTopAnimationsController::DefaultAnimations() {
    std::vector<Animation> list;
    for (WeaponType type : {WeaponType::Sword, WeaponType::Hammer, WeaponType::Axe, WeaponType::Daggers, WeaponType::Bow,
                            WeaponType::Staff}) {
        list.push_back({WeaponWord(type) + "Strike", DEFAULT_WEAPON_TIME});
    }
    // Walks the enum by its integer values up to Bleed, so a status numbered after Bleed would get
    // no default animation.
    for (int type = 0; type <= static_cast<int>(StatusType::Bleed); ++type) {
        list.push_back({StatusWord(static_cast<StatusType>(type)) + "Burst", DEFAULT_STATUS_TIME});
    }
    return list;
}

// The word is matched as a piece of an animation's name and against the picture table, so a
// changed word has to change in the table and in any names given to SetAnimations too.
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

// An empty answer is a signal as well: it makes SpawnAnimationByType fall back to the weapon.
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

// The sequences stop first, because they are waiting to hide the nodes destroyed next. Until
// BuildNodes refills it, the node list points at destroyed children, so nothing may spawn in
// between. An empty list is allowed; each spawn then answers 0.
void OnTopAnimationsController::SetAnimations(std::vector<Animation> list) {
    animations = std::move(list);
    StopAllSequences();
    root->DestroyChildren();
    BuildNodes();
}

namespace {

// The picture an animation shows: the weapon's or the status's, by the word in its name.
std::string PictureFor(const std::string& name) {
    // The first word found wins, in table order: a name holding both "Sword" and "Fire" gets the
    // sword picture.
    static const std::pair<const char*, const char*> pictures[] = {{"Sword", "weapon_rusty_shortsword"},
                                                                   {"Hammer", "weapon_cellar_mallet"},
                                                                   {"Axe", "weapon_chipped_hatchet"},
                                                                   {"Dagger", "weapon_goblin_shivs"},
                                                                   {"Bow", "weapon_twig_shortbow"},
                                                                   {"Staff", "weapon_sporewood_staff"},
                                                                   {"Fire", "status_burn"},
                                                                   {"Frost", "status_freeze"},
                                                                   {"Stun", "status_stun"},
                                                                   {"Shock", "status_shock"},
                                                                   {"Poison", "status_poison"},
                                                                   {"Water", "status_water"},
                                                                   {"Bleed", "status_bleed"}};
    for (const auto& [word, picture] : pictures) {
        if (name.find(word) != std::string::npos) return picture;
    }
    return {};
}

constexpr float ANIMATION_Y = -260.0f;  // over the enemy card
constexpr float PICTURE_SIZE = 300.0f;

}  // namespace

// Keeps nodes[i] the node of animations[i], the pairing SpawnAnimationByType relies on. A name
// without a known word still gets its node, only without a picture, so it can be spawned and timed
// like the rest.
void OnTopAnimationsController::BuildNodes() {
    nodes.clear();
    for (const Animation& animation : animations) {
        Node& node = root->AddChild(animation.name);
        node.SetSize(PICTURE_SIZE, PICTURE_SIZE);
        node.SetPosition(0, ANIMATION_Y);
        if (std::string picture = PictureFor(animation.name); !picture.empty()) node.AddImage(picture);
        node.SetActive(false);
        nodes.push_back(&node);
    }
}

void OnTopAnimationsController::Animate(Node& node, float time) {
    World* world = World::Current();
    TweenRunner* tweens = world ? world->TryGet<TweenRunner>() : nullptr;
    // Without a tween runner, or with no length, the node gets no motion; the caller still shows
    // it and starts its hiding sequence.
    if (!tweens || time <= 0.0f) return;
    // A respawn can find the node still moving from its last run; those tweens are ended before
    // the starting pose is set, or they would go on changing it.
    tweens->KillTweensOf(node);
    node.SetOpacity(1.0f);
    const bool status = node.Name().find("Burst") != std::string::npos;
    if (status) {
        // A status swells up and fades.
        node.SetScale(0.4f);
        node.SetRotation(0.0f);
        tweens->Scale(node, 1.25f, time).SetEase(Ease::OutBack);
        // Delay and fade add up to the whole length: at 0.6 seconds the fade starts at 0.36 and
        // runs for 0.24.
        tweens->Fade(node, 0.0f, time * 0.4f).SetDelay(time * 0.6f);
    } else {
        // A weapon swings across the card.
        node.SetScale(1.0f);
        node.SetRotation(-55.0f);
        tweens->Rotate(node, 40.0f, time).SetEase(Ease::OutCubic);
        // The same split, with a later and shorter fade: at 0.5 seconds it starts at 0.35 and runs
        // for 0.15.
        tweens->Fade(node, 0.0f, time * 0.3f).SetDelay(time * 0.7f);
    }
}

float OnTopAnimationsController::SpawnAnimationByType(WeaponType weaponType, StatusType statusType) {
    const std::string statusWord = StatusWord(statusType);
    const std::string word = statusWord.empty() ? WeaponWord(weaponType) : statusWord;
    if (word.empty()) return 0.0f;
    std::vector<size_t> taken;
    // Indexes are collected rather than names, because the pick has to address both the list and
    // the nodes.
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].name.find(word) != std::string::npos) taken.push_back(i);
    }
    if (taken.empty()) return 0.0f;
    // A single candidate needs no roll, so scripted rolls of a fight stay the fight's own.
    size_t pick = taken.front();
    // With three matches the roll is Range(0, 3) and its result indexes the list directly, which
    // relies on the upper end being left out.
    if (taken.size() > 1)
        pick = taken[static_cast<size_t>(delvyn::Instance<Random>().Range(0, static_cast<int>(taken.size())))];
    lastSpawned = animations[pick].name;
    // Switched off first, so that a node still showing from an earlier spawn also goes through a
    // fresh activation.
    nodes[pick]->SetActive(false);
    nodes[pick]->SetActive(true);
    Animate(*nodes[pick], animations[pick].time);
    StartSequence(HideAfter(nodes[pick], animations[pick].time));
    return animations[pick].time;
}

// The handle is taken before the wait, while the node exists. Afterwards only the handle is asked,
// since the node may have been destroyed in the meantime and the raw pointer could dangle.
Sequence OnTopAnimationsController::HideAfter(Node* node, float time) {
    NodeHandle handle = node->Handle();
    co_await Wait(time);
    if (Node* alive = handle.Get()) alive->SetActive(false);
}

}  // namespace delvyn
