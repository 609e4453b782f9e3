#pragma once
// The game's colours, so that every screen built in code shares one look: deep violet-brown
// stone for panels, warm parchment text, gold accents, and the currency colours of the texts.
#include "platform/scene/Color.h"

namespace delvyn {

struct UiPalette {
    static constexpr Color Background() { return {0.07f, 0.055f, 0.094f, 1.0f}; }  // #120E18
    static constexpr Color Panel() { return {0.20f, 0.16f, 0.23f, 1.0f}; }         // stone
    static constexpr Color PanelDark() { return {0.12f, 0.10f, 0.15f, 1.0f}; }
    static constexpr Color Parchment() { return {0.86f, 0.78f, 0.62f, 1.0f}; }
    static constexpr Color Gold() { return {1.0f, 0.80f, 0.33f, 1.0f}; }
    static constexpr Color Button() { return {0.55f, 0.34f, 0.18f, 1.0f}; }  // bronze
    static constexpr Color ButtonMuted() { return {0.32f, 0.29f, 0.35f, 1.0f}; }
    static constexpr Color Danger() { return {0.72f, 0.20f, 0.18f, 1.0f}; }
    static constexpr Color Good() { return {0.0f, 0.79f, 0.26f, 1.0f}; }        // #00c942
    static constexpr Color Coin() { return {1.0f, 0.894f, 0.0f, 1.0f}; }        // #FFE400
    static constexpr Color Gem() { return {0.643f, 0.71f, 1.0f, 1.0f}; }        // #A4B5FF
    static constexpr Color BlueCoin() { return {0.373f, 0.741f, 1.0f, 1.0f}; }  // #5FBDFF
    static constexpr Color Experience() { return {0.36f, 0.80f, 0.98f, 1.0f}; }
    static constexpr Color Text() { return {0.96f, 0.93f, 0.86f, 1.0f}; }
    static constexpr Color TextDim() { return {0.70f, 0.65f, 0.60f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

}  // namespace delvyn
