#pragma once
// What every potion costs and does at the player's level: the coin price of one potion, the
// strength and duration of each effect, the text that describes it and its two pictures. Pure
// rules over the player service (level, worn gear); the shops show them, the drinking menu and
// the run apply them. A World service, built beside the player service.
#include <string>
#include <vector>

#include "content/PotionType.h"

namespace delvyn {

class PlayerController;
struct Potion;

class PotionController {
public:
    static constexpr int CLAIRVOYANCE_COINS = 350;
    static constexpr int RECOVERY_COINS = 150;
    static constexpr int OTHER_COINS = 50;

    explicit PotionController(const PlayerController& players);
    static PotionController& Instance();

    // The coin price of one potion at the player's level, or at any level.
    int GetCoinCostByPotion(const Potion& pot) const;
    static int CoinCostAtLevel(const Potion& pot, int level);

    int GetBerserkerDamage() const;
    int GetBerserkerDuration() const;
    int GetEnduranceHealth() const;
    int GetEnduranceDuration() const;
    int GetBarrierDuration() const;
    int GetSwiftnessDuration() const;
    int GetFortuneDuration() const;
    float GetFortuneCoinMultiplier() const;

    std::string GetDescriptionByPotionType(PotionType pType) const;
    // The potion's picture, then its glow.
    std::vector<std::string> GetPotionSpritesByType(PotionType pType) const;
    // "berserker", "endurance", ...: the part every picture of the type has in its name.
    static const char* SpriteKey(PotionType pType);

    // The same rules at a given level and worn-gear value, for the simulator and the tests.
    static int BerserkerDamageAt(int level, int weaponDamage);
    static int BerserkerDurationAt(int level);
    static int EnduranceHealthAt(int level, int armorHealth);
    static int EnduranceDurationAt(int level);
    static int BarrierDurationAt(int level);
    static int SwiftnessDurationAt(int level);
    static int FortuneDurationAt(int level);
    static float FortuneMultiplierAt(int level);

private:
    int Level() const;

    const PlayerController& players;
};

}  // namespace delvyn
