#include "profile/GearUpgradeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/GameMath.h"

namespace delvyn {

int GearUpgradeMath::DamageBonus(int baseDamage, int level) {
    return Bonus(baseDamage, level, DAMAGE_FACTOR, DAMAGE_LEVEL_ONE);
}

int GearUpgradeMath::HealthBonus(int baseHealth, int level) {
    return Bonus(baseHealth, level, HEALTH_FACTOR, HEALTH_LEVEL_ONE);
}

int GearUpgradeMath::WeaponUpgradeCost(int baseDamage, int level) { return Cost(baseDamage, level); }

int GearUpgradeMath::ArmorUpgradeCost(int baseHealth, int level) {
    return Cost(CeilToInt(static_cast<float>(baseHealth) / ARMOR_BASE_DIVISOR), level);
}

int GearUpgradeMath::Bonus(int base, int level, float factor, float levelOne) {
    const float b = static_cast<float>(base);
    int bonus = 0;
    if (level >= 2) {
        bonus = CeilToInt(std::pow(2.0f, static_cast<float>(level) * factor) * b / 10.0f);
    } else if (level == 1) {
        bonus = CeilToInt(b * levelOne / 12.0f);
    } else {
        return 0;
    }
    // Every level adds at least one point, however weak the item.
    return bonus < level ? level : bonus;
}

int GearUpgradeMath::Cost(int base, int level) {
    if (level < 0 || level > MAX_LEVEL) return 0;
    const float b = static_cast<float>(base);
    if (level == MAX_LEVEL) {
        // Paid in gems: the next multiple of 5 above.
        return NextMultipleAbove(CeilToInt(b * 0.5f * 20.0f * 0.15f), 5);
    }
    // Paid in coins: the next multiple of 20 above.
    return NextMultipleAbove(CeilToInt(b / 7.5f * static_cast<float>(PRICE_TABLE[level])), 20);
}

int GearUpgradeMath::NextMultipleAbove(int amount, int step) {
    // In 64 bits, so that a price near the top of the int range stops there instead of wrapping.
    const long long price = static_cast<long long>(amount) - amount % step + step;
    return static_cast<int>(std::min<long long>(price, std::numeric_limits<int>::max()));
}

}  // namespace delvyn
