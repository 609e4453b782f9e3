#pragma once
// The first pass of a zone opens with its title: a ribbon across the table with the dungeon's name
// and which of its zones this is, fading in as the cards are dealt and away once they lie ready.
// Hears RunEvents::dungeonIntro; replays (a higher multiplier) deal without it. Built with the
// run's services, which own it.
#include <string>

#include "platform/Connection.h"

namespace delvyn {

class AssetStorage;
class GameflowController;
class Node;
class TweenRunner;
struct RunEvents;
struct Zone;

class DungeonIntroController {
public:
    static constexpr float FADE_IN_SECONDS = 0.4f;
    static constexpr float FADE_OUT_SECONDS = 0.5f;

    DungeonIntroController(Node& dungeon, RunEvents& events, TweenRunner& tweens, const GameflowController& run);

    // "THE MOSSY CELLAR" and "ZONE 2 OF 5" for a zone of the catalogue; empty when it is not in one.
    static std::string TitleFor(const AssetStorage& catalogue, const Zone& zone);
    static std::string SubtitleFor(const AssetStorage& catalogue, const Zone& zone);

    Node& Ribbon() const { return *ribbon; }

private:
    void Start();
    void Stop();

    Node* ribbon;
    Node* title;
    Node* subtitle;
    TweenRunner& tweens;
    const GameflowController& run;
    Connection heard;
};

}  // namespace delvyn
