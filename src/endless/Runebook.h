#pragma once
// The runes the player owns during one endless attempt, at most six, one per kind, in the order
// they were gained, and which of them are working. A ready rune is activated between cards and
// then works for its `duration` uses; the fight uses a charge each time the rune takes part, and
// a spent rune recharges over `chargeTime` flipped cards. The rules only: the runebook's pages
// draw it and hear every change through `changed`; the activation sound hears `activated`.
// Owned by the endless attempt; emptied at the start of the next one.
#include <memory>
#include <vector>

#include "endless/PlayerRune.h"
#include "platform/Signal.h"

namespace delvyn {

class Runebook {
public:
    static constexpr int MAX_RUNES = 6;

    Runebook() = default;
    Runebook(const Runebook&) = delete;
    Runebook& operator=(const Runebook&) = delete;

    // Empties the book for a fresh attempt.
    void Setup();
    // A newly gained rune, ready. Refused (false) when the book is full or the kind is owned.
    bool AddPlayerRune(std::shared_ptr<const Rune> rune);
    // The owned rune of the same kind takes the new level and is ready again (its activity ends).
    // False when the kind is not owned.
    bool UpgradePlayerRune(std::shared_ptr<const Rune> rune);
    // A ready rune starts working for its duration. False (nothing changes) when it is not ready.
    bool ActivatePlayerRune(RuneType type);

    // The owned rune of this kind when it is working; null otherwise.
    const PlayerRune* GetActivePlayerRuneByType(RuneType type) const;
    // The owned rune of this kind in any state; null when it is not owned.
    const PlayerRune* GetEquippedPlayerRuneByType(RuneType type) const;
    // The rune of this kind uses a charge; with its last one spent it starts recharging.
    void TickDownDurationByRuneType(RuneType type);
    // Once per flipped card: every recharging rune comes one card nearer to ready.
    void TickDownAllChargingRunes();

    bool IsRuneBookFull() const { return static_cast<int>(equippedRunes.size()) >= MAX_RUNES; }
    // In order of acquisition; slot i shows rune i.
    const std::vector<PlayerRune>& EquippedRunes() const { return equippedRunes; }
    // The working runes' kinds, in order of activation.
    const std::vector<RuneType>& CurrentlyActiveRunes() const { return currentlyActiveRunes; }

    Signal<> changed;
    Signal<RuneType> activated;

private:
    PlayerRune* Find(RuneType type);
    void StopActive(RuneType type);

    std::vector<PlayerRune> equippedRunes;
    std::vector<RuneType> currentlyActiveRunes;
};

}  // namespace delvyn
