#pragma once
// The endless player as a shop checkpoint sees it: the blue coins to pay with, the gear owned in
// this lap and what is equipped to compare offers against. The endless player implements it.
#include <memory>

#include "endless/EndlessGear.h"

namespace delvyn {

class EndlessShopCustomer {
public:
    virtual ~EndlessShopCustomer() = default;

    virtual int CurrentCoins() const = 0;
    // Negative for purchases; the coin counter counts along.
    virtual void AddCoins(int addedCoins) = 0;
    virtual bool HasPlayerOwnedGear(const EndlessGear& gear) const = 0;
    // The equipped weapon's damage, fixed when it was equipped.
    virtual int CurrentDamage() const = 0;
    virtual const EndlessGear& CurrentArmor() const = 0;
    // Owned from now on in this lap, and worn in its slot.
    virtual void EquipGear(std::shared_ptr<const EndlessGear> gear) = 0;
};

}  // namespace delvyn
