#pragma once
// Where an owned rune stands: ready to be activated, working, or recharging over flipped cards.
// Stored and compared as its integer value.
namespace delvyn {

enum class PlayerRuneState {
    Ready = 0,
    Active = 1,
    Charging = 2,
};

}  // namespace delvyn
