#include "run/RunHooks.h"

#include <algorithm>

#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

RunHooks& RunHooks::Instance() { return delvyn::Instance<RunHooks>(); }

void RunHooks::Sfx(std::string_view baseName, int priority, float delay) const {
    if (playSfx) playSfx(baseName, priority, delay);
}

void RunHooks::WeaponHit(WeaponType weaponType, int priority) const {
    if (playWeaponHit) playWeaponHit(weaponType, priority);
}

void RunHooks::StatusSound(StatusType statusType, int priority) const {
    if (playStatusSound) playStatusSound(statusType, priority);
}

void RunHooks::Quest(QuestType type, int amount) const {
    if (reportQuest) reportQuest(type, amount);
}

void RunHooks::Tutorial(std::string_view key, Node* target) const {
    if (showTutorial) showTutorial(key, target);
}

void RunHooks::Effect(std::string_view effect, Node& at) const {
    if (spawnEffect) spawnEffect(effect, at);
}

void RunHooks::PotionOverlay(PotionType type, bool shown) const {
    if (setPotionOverlay) setPotionOverlay(type, shown);
}

CardBackType RunHooks::CardBackTypeOf(int cardBackID) const {
    return cardBackType ? cardBackType(cardBackID) : CardBackType::Basic;
}

namespace {
const Player* CurrentPlayer() {
    World* world = World::Current();
    PlayerController* players = world ? world->TryGet<PlayerController>() : nullptr;
    return players && players->HasCurrentPlayer() ? players->GetCurrentPlayer() : nullptr;
}
}  // namespace

float RunHooks::BoostMultiplier(int boostLevel) { return 1.0f + 0.1f * static_cast<float>(boostLevel); }

float RunHooks::FortuneMultiplierForLevel(int level) {
    const int step = std::clamp(level / 5, 1, 10);
    return 0.2f + 0.1f * static_cast<float>(step);
}

float RunHooks::CoinBoostMultiplier() const {
    if (coinBoostMultiplier) return coinBoostMultiplier();
    const Player* player = CurrentPlayer();
    return BoostMultiplier(player ? player->CoinBoost : 0);
}

float RunHooks::ExpBoostMultiplier() const {
    if (expBoostMultiplier) return expBoostMultiplier();
    const Player* player = CurrentPlayer();
    return BoostMultiplier(player ? player->ExperienceBoost : 0);
}

float RunHooks::FortuneCoinMultiplier() const {
    if (fortuneCoinMultiplier) return fortuneCoinMultiplier();
    const Player* player = CurrentPlayer();
    return FortuneMultiplierForLevel(player ? player->Level : 1);
}

}  // namespace delvyn
