/*
 * Holds the chosen pace and keeps the engine's time scale in step with it. The constructor applies
 * the stored pace without writing it back. Set applies a new pace and then stores it, and Next
 * goes through Set, so a cycled choice is remembered too.
 */
#include "shell/GameSpeed.h"

#include "platform/Engine.h"
#include "platform/Settings.h"

namespace delvyn {

namespace {
// A stored value this build does not know (a newer build's, or edited by hand) plays at normal speed.
Pace Stored(const KeyValueStore& settings) {
    const int value = settings.GetInt(GameSpeed::GAME_SPEED, static_cast<int>(Pace::Normal));
    return value == static_cast<int>(Pace::Double)    ? Pace::Double
           : value == static_cast<int>(Pace::Instant) ? Pace::Instant
                                                      : Pace::Normal;
}
}  // namespace

GameSpeed::GameSpeed(Engine& gameEngine, KeyValueStore& store) : engine(gameEngine), settings(store) {
    pace = Stored(settings);
    engine.SetTimeScale(ScaleOf(pace));
}

void GameSpeed::Set(Pace value) {
    pace = value;
    engine.SetTimeScale(ScaleOf(pace));
    settings.SetInt(GAME_SPEED, static_cast<int>(pace));
}

// From Double this picks Instant: the time scale goes from 2 to 20 and the stored number from 2 to
// 3.
void GameSpeed::Next() { Set(pace == Pace::Normal ? Pace::Double : pace == Pace::Double ? Pace::Instant : Pace::Normal); }

float GameSpeed::ScaleOf(Pace value) {
    switch (value) {
        case Pace::Double: return 2.0f;
        case Pace::Instant: return INSTANT_SCALE;
        case Pace::Normal: break;
    }
    return 1.0f;
}

std::string GameSpeed::Label(Pace value) {
    switch (value) {
        case Pace::Double: return "2x";
        case Pace::Instant: return "INSTANT";
        case Pace::Normal: break;
    }
    return "1x";
}

}  // namespace delvyn
