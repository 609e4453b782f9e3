#pragma once
// What the worn trinket does, asked in one place: the bonus damage and health it gives over the
// worn gear's base values, the accuracy and crit chance it adds, and whether it shrugs off a
// status this time (one fresh roll of the injected dice). It also answers which trinkets the
// player owns. A trinket id the catalogue does not know counts as no trinket. A World service,
// built beside the player service; the run's combat, the bottom bar and the trinket shop ask it.
#include <memory>

namespace delvyn {

class AssetStorage;
class PlayerController;
class Random;
struct Status;
struct Trinket;

class TrinketController {
public:
    // The id that means "the trinket the player wears".
    static constexpr int WORN = -1;

    TrinketController(const PlayerController& players, const AssetStorage& catalogue, Random& random);
    static TrinketController& Instance();

    // The worn trinket's record; null when the player wears none the catalogue knows.
    std::shared_ptr<const Trinket> GetCurrentTrinket() const;
    bool HasTrinketByID(int id) const;
    std::shared_ptr<const Trinket> GetTrinketByID(int id) const;

    int GetTrinketDamageBoost(int id = WORN) const;
    int GetTrinketHealthBoost(int id = WORN) const;
    float GetTrinketAccuracyPerc(int id = WORN) const;
    float GetTrinketCritPerc(int id = WORN) const;
    // Takes a roll only when the worn trinket resists this status's type.
    bool DoesResistStatus(const Status& status);

    // The same rules for a given trinket (null: none) and worn-gear value.
    static int DamageBoostOf(const Trinket* trinket, int weaponDamage);
    static int HealthBoostOf(const Trinket* trinket, int armorHealth);
    static float AccuracyPercOf(const Trinket* trinket);
    static float CritPercOf(const Trinket* trinket);
    static bool ResistsStatus(const Trinket* trinket, const Status& status, Random& random);

private:
    std::shared_ptr<const Trinket> Resolve(int id) const;

    const PlayerController& players;
    const AssetStorage& catalogue;
    Random& random;
};

}  // namespace delvyn
