#pragma once
// How fast the game plays its own moments, as the player chose in the settings: normal, double, or
// so fast that a card's flip, a fight's blows and the dealing of a deck are over almost at once.
// It sets the engine's time scale, which every timed sequence and tween of the game runs on; the
// waits that run on real time (network answers, the ads) keep their pace. Remembered on the device
// under "GAME_SPEED" and applied when the game starts. A World service of the shell.
#include <string>

namespace delvyn {

class Engine;
class KeyValueStore;

enum class Pace { Normal = 1, Double = 2, Instant = 3 };

class GameSpeed {
public:
    static constexpr const char* GAME_SPEED = "GAME_SPEED";
    // Fast enough that every wait of a card is over in a frame or two, slow enough that a tween
    // still passes its middle on screen.
    static constexpr float INSTANT_SCALE = 20.0f;

    GameSpeed(Engine& engine, KeyValueStore& settings);

    Pace Current() const { return pace; }
    void Set(Pace value);
    // Normal, double, instant, normal again.
    void Next();

    static float ScaleOf(Pace value);
    // "1x", "2x", "INSTANT".
    static std::string Label(Pace value);

private:
    Engine& engine;
    KeyValueStore& settings;
    Pace pace = Pace::Normal;
};

}  // namespace delvyn
