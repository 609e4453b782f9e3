#pragma once
// The blacksmith's numbers: the damage or health an upgrade level adds to the worn gear and what
// each level costs. Pure 32-bit float arithmetic in the order the rules give it, so that prices
// land on exactly the same integers everywhere.
namespace delvyn {

class GearUpgradeMath {
public:
    static constexpr int MAX_LEVEL = 3;
    static constexpr float DAMAGE_FACTOR = 0.675f;
    static constexpr float HEALTH_FACTOR = 0.6f;
    // 2 to the power of each factor.
    static constexpr float DAMAGE_LEVEL_ONE = 1.5965968f;
    static constexpr float HEALTH_LEVEL_ONE = 1.5157166f;
    static constexpr float ARMOR_BASE_DIVISOR = 1.15f;
    static constexpr int PRICE_TABLE[MAX_LEVEL + 1] = {0, 75, 130, 20};

    // Bonus of upgrade level `level` over the catalogue's base value; 0 for level 0 or less.
    static int DamageBonus(int baseDamage, int level);
    static int HealthBonus(int baseHealth, int level);

    // Levels 0..2 cost coins, level 3 gems; 0 for a level outside 0..3.
    static int WeaponUpgradeCost(int baseDamage, int level);
    static int ArmorUpgradeCost(int baseHealth, int level);

private:
    static int Bonus(int base, int level, float factor, float levelOne);
    static int Cost(int base, int level);
    // The next multiple of step above amount (an amount on a multiple rises to the next one).
    static int NextMultipleAbove(int amount, int step);
};

}  // namespace delvyn
