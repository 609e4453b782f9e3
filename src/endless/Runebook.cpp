/*
 * Keeps the owned runes and moves each through Ready, Active and Charging. Activation starts the
 * uses counter, TickDownDurationByRuneType spends it and starts the charge counter, and
 * TickDownAllChargingRunes brings the rune back to Ready. The list of active kinds repeats what
 * the states say, so a change to one must be matched in the other.
 */
#include "endless/Runebook.h"

#include <algorithm>

namespace delvyn {

void Runebook::Setup() {
    equippedRunes.clear();
    // With room for a full book reserved, later additions do not reallocate, so pointers from the
    // getters stay valid until the next Setup.
    equippedRunes.reserve(MAX_RUNES);
    currentlyActiveRunes.clear();
    changed.Emit();
}

bool Runebook::AddPlayerRune(std::shared_ptr<const Rune> rune) {
    if (!rune || IsRuneBookFull() || Find(rune->runeType) != nullptr) {
        return false;
    }
    equippedRunes.push_back(PlayerRune{std::move(rune), PlayerRuneState::Ready, 0, 0});
    changed.Emit();
    return true;
}

bool Runebook::UpgradePlayerRune(std::shared_ptr<const Rune> rune) {
    PlayerRune* owned = rune ? Find(rune->runeType) : nullptr;
    if (owned == nullptr) {
        return false;
    }
    // Must come before the move below, which leaves `rune` empty.
    StopActive(rune->runeType);
    *owned = PlayerRune{std::move(rune), PlayerRuneState::Ready, 0, 0};
    changed.Emit();
    return true;
}

bool Runebook::ActivatePlayerRune(RuneType type) {
    PlayerRune* owned = Find(type);
    if (owned == nullptr || owned->CurrentState != PlayerRuneState::Ready) {
        return false;
    }
    owned->CurrentState = PlayerRuneState::Active;
    owned->RemainingTurns = owned->CurrentRune->duration;
    currentlyActiveRunes.push_back(type);
    activated.Emit(type);
    changed.Emit();
    return true;
}

const PlayerRune* Runebook::GetActivePlayerRuneByType(RuneType type) const {
    const PlayerRune* owned = GetEquippedPlayerRuneByType(type);
    return owned != nullptr && owned->CurrentState == PlayerRuneState::Active ? owned : nullptr;
}

const PlayerRune* Runebook::GetEquippedPlayerRuneByType(RuneType type) const {
    auto found = std::find_if(equippedRunes.begin(), equippedRunes.end(),
                              [type](const PlayerRune& owned) { return owned.CurrentRune->runeType == type; });
    return found == equippedRunes.end() ? nullptr : &*found;
}

void Runebook::TickDownDurationByRuneType(RuneType type) {
    PlayerRune* owned = Find(type);
    if (owned == nullptr) {
        return;
    }
    const int before = owned->RemainingTurns;
    owned->RemainingTurns = before - 1;
    // With 2 uses left the rune drops to 1 and stays active; with 1 left it begins charging at its
    // full chargeTime.
    if (before <= 1) {
        owned->CurrentState = PlayerRuneState::Charging;
        owned->CurrentChargeTime = owned->CurrentRune->chargeTime;
        owned->RemainingTurns = 0;
        StopActive(type);
    }
    changed.Emit();
}

void Runebook::TickDownAllChargingRunes() {
    bool any = false;
    for (PlayerRune& owned : equippedRunes) {
        if (owned.CurrentState != PlayerRuneState::Charging) {
            continue;
        }
        const int before = owned.CurrentChargeTime;
        owned.CurrentChargeTime = before - 1;
        // A chargeTime of 3 takes three calls: 3 to 2, 2 to 1, then ready. A chargeTime of 0 still
        // takes one.
        if (before <= 1) {
            owned.CurrentState = PlayerRuneState::Ready;
            owned.CurrentChargeTime = 0;
        }
        any = true;
    }
    // One signal covers the whole pass, and an idle pass sends none.
    if (any) {
        changed.Emit();
    }
}

// Casting const away is sound because this method is not const, so the book itself can be changed.
PlayerRune* Runebook::Find(RuneType type) { return const_cast<PlayerRune*>(GetEquippedPlayerRuneByType(type)); }

void Runebook::StopActive(RuneType type) { std::erase(currentlyActiveRunes, type); }

}  // namespace delvyn
