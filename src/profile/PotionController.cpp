/*
 * Turns the player's level and worn gear into potion prices, effect sizes, durations and texts.
 * The static functions hold the formulas: most divide the level into a whole step, clamp it, and
 * use it as a duration or feed it to a price or share. The instance methods ask the player service
 * for the level, and for damage and health also the gear value, then call those functions. Nothing
 * is kept between calls.
 */
#include "profile/PotionController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/GameMath.h"
#include "content/Potion.h"
#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

namespace {
// floor(L / d) and ceil(L / d) for a positive divisor, right for any level.
int FloorDiv(int level, int divisor) { return static_cast<int>(std::floor(static_cast<double>(level) / divisor)); }
// The division is done in double, since an integer division would drop the fraction before it
// could be rounded up: level 16 over 15 gives 1.07 and so 2.
int CeilDiv(int level, int divisor) { return static_cast<int>(std::ceil(static_cast<double>(level) / divisor)); }

std::string Plural(int duration, const char* one, const char* many) { return duration >= 2 ? many : one; }

// A share of the worn gear's value, rounded up: 0.1 + 0.05 per step.
int GearShare(int steps, int gearValue) {
    // Three steps give a share of 0.25, so gear worth 50 yields 12.5, rounded up to 13.
    const float share = 0.1f + 0.05f * static_cast<float>(steps);
    return CeilToInt(share * static_cast<float>(gearValue));
}

// The price grows a little faster than the step and ends on the next multiple of 50 strictly above
// the raw value, so an exact 100 becomes 150. With step 3, factor 4 and a sale price of 10, the
// raw value is about 149.5, cut to 149, then to 100, and raised to 150.
int LevelPrice(int step, float factor, int salePrice) {
    const float raw = std::pow(static_cast<float>(step), 1.2f) * factor * static_cast<float>(salePrice);
    const int whole = static_cast<int>(std::floor(raw));
    return whole / 50 * 50 + 50;
}
}  // namespace

// Only a reference is kept, so the player service must outlive this object.
PotionController::PotionController(const PlayerController& playerService) : players(playerService) {}

PotionController& PotionController::Instance() { return delvyn::Instance<PotionController>(); }

// Without a loaded player the rules answer as for level 1.
int PotionController::Level() const {
    const Player* player = players.PeekPlayer();
    return player ? player->Level : 1;
}

int PotionController::GetCoinCostByPotion(const Potion& pot) const { return CoinCostAtLevel(pot, Level()); }

// The lower limit of 2 keeps prices flat at first: Berserker and Endurance cost the same up to
// level 17 and stop rising at level 72. Barrier and Swiftness move from level 31 to 106, Fortune
// from level 11 to 46.
int PotionController::CoinCostAtLevel(const Potion& pot, int level) {
    switch (pot.PotionType) {
        case PotionType::Berserker:
        case PotionType::Endurance: return LevelPrice(std::clamp(FloorDiv(level, 6), 2, 12), 4.0f, pot.SalePrice);
        case PotionType::Barrier:
        case PotionType::Swiftness: return LevelPrice(std::clamp(CeilDiv(level, 15), 2, 8), 8.0f, pot.SalePrice);
        case PotionType::Fortune: return LevelPrice(std::clamp(CeilDiv(level, 5), 2, 10), 2.2f, pot.SalePrice);
        case PotionType::Clairvoyance: return CLAIRVOYANCE_COINS;
        case PotionType::Recovery: return RECOVERY_COINS;
    }
    // Reached only by a type value that no case above names.
    return OTHER_COINS;
}

// Steps run to 15, past the 12 where the price stops, so the share still grows from level 72 to
// 90, where it reaches 0.85.
int PotionController::BerserkerDamageAt(int level, int weaponDamage) {
    return GearShare(std::clamp(FloorDiv(level, 6), 1, 15), weaponDamage);
}
int PotionController::BerserkerDurationAt(int level) { return std::clamp(FloorDiv(level, 7), 1, 3); }
// Here the steps stop at 10, so the share stays at 0.6 from level 60 on.
int PotionController::EnduranceHealthAt(int level, int armorHealth) {
    return GearShare(std::clamp(FloorDiv(level, 6), 1, 10), armorHealth);
}
// Two cards from level 16 and three from level 24; 0.125 is exact in binary, so those levels do
// not fall just short.
int PotionController::EnduranceDurationAt(int level) {
    return std::clamp(static_cast<int>(std::floor(static_cast<float>(level) * 0.125f)), 1, 3);
}
// Rounding up gives the second turn from level 16, while Swiftness below rounds down with the same
// divisor and waits until level 30.
int PotionController::BarrierDurationAt(int level) { return std::clamp(CeilDiv(level, 15), 1, 2); }
int PotionController::SwiftnessDurationAt(int level) { return std::clamp(FloorDiv(level, 15), 1, 2); }
int PotionController::FortuneDurationAt(int level) { return std::clamp(CeilDiv(level, 5), 1, 5); }
// The bonus on top of the normal coins: 0.3 below level 10, then 0.1 more every five levels, up to
// 1.2 at level 50.
float PotionController::FortuneMultiplierAt(int level) {
    return 0.2f + 0.1f * static_cast<float>(std::clamp(FloorDiv(level, 5), 1, 10));
}

// With no player the boost passed on is 0, matching the fallback level of 1.
int PotionController::GetBerserkerDamage() const {
    const Player* player = players.PeekPlayer();
    return BerserkerDamageAt(Level(), players.GetPlayerDamageWithBoost(player ? player->DamageBoost : 0));
}
int PotionController::GetBerserkerDuration() const { return BerserkerDurationAt(Level()); }
int PotionController::GetEnduranceHealth() const {
    const Player* player = players.PeekPlayer();
    return EnduranceHealthAt(Level(), players.GetPlayerHealthWithBoost(player ? player->HealthBoost : 0));
}
int PotionController::GetEnduranceDuration() const { return EnduranceDurationAt(Level()); }
int PotionController::GetBarrierDuration() const { return BarrierDurationAt(Level()); }
int PotionController::GetSwiftnessDuration() const { return SwiftnessDurationAt(Level()); }
int PotionController::GetFortuneDuration() const { return FortuneDurationAt(Level()); }
float PotionController::GetFortuneCoinMultiplier() const { return FortuneMultiplierAt(Level()); }

std::string PotionController::GetDescriptionByPotionType(PotionType pType) const {
    switch (pType) {
        case PotionType::Berserker: {
            const int d = GetBerserkerDuration();
            return "Increase damage by <color=#00c942>" + std::to_string(GetBerserkerDamage()) + "</color> for " +
                   std::to_string(d) + Plural(d, " enemy card.", " enemy cards.");
        }
        case PotionType::Endurance: {
            const int d = GetEnduranceDuration();
            return "Increase health by <color=#00c942>" + std::to_string(GetEnduranceHealth()) + "</color> for " +
                   std::to_string(d) + Plural(d, " enemy card.", " enemy cards.");
        }
        case PotionType::Barrier: {
            const int d = GetBarrierDuration();
            return "Block all incoming damage for " + std::to_string(d) + Plural(d, " enemy turn.", " enemy turns.");
        }
        case PotionType::Clairvoyance: return "View the next card in the deck.";
        case PotionType::Swiftness: {
            const int d = GetSwiftnessDuration();
            return "Attack before the enemy for <color=#FFE400>" + std::to_string(d) +
                   Plural(d, "</color> turn.", "</color> turns.");
        }
        case PotionType::Recovery: return "Clears any elemental status affliction.";
        case PotionType::Fortune: {
            const int d = GetFortuneDuration();
            char factor[16];
            // Adds the normal share, so a bonus of 0.4 at level 10 reads 1.4. The %g format drops
            // trailing zeros and float noise, and values from 1.3 to 2.2 fit the buffer easily.
            std::snprintf(factor, sizeof factor, "%g", static_cast<double>(1.0f + GetFortuneCoinMultiplier()));
            return std::string("Additional <color=#FFE400>") + factor + "x coins </color> for " + std::to_string(d) +
                   Plural(d, " loot card.", " loot cards.");
        }
    }
    return "";
}

const char* PotionController::SpriteKey(PotionType pType) {
    switch (pType) {
        case PotionType::Berserker: return "berserker";
        case PotionType::Endurance: return "endurance";
        case PotionType::Barrier: return "barrier";
        case PotionType::Clairvoyance: return "clairvoyance";
        case PotionType::Swiftness: return "swiftness";
        case PotionType::Recovery: return "recovery";
        case PotionType::Fortune: return "fortune";
    }
    return "";
}

std::vector<std::string> PotionController::GetPotionSpritesByType(PotionType pType) const {
    const std::string key = SpriteKey(pType);
    // An unknown type still yields two entries, so a caller can index the picture and the glow
    // without checking the size.
    if (key.empty()) return {"", ""};
    return {"potion_" + key, "potion_" + key + "_glow"};
}

}  // namespace delvyn
