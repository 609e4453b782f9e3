#pragma once
// The town numbers of the top bar: the experience bar (mirrored by the run's experience bar),
// the level, and the coins and gems that count to their new values. A World service.
#include "platform/scene/Node.h"
#include "ui/CountingNumber.h"

namespace delvyn {

struct Player;

class TownTopBarController {
public:
    // expSection holds "expBar" (with its "fill") and "levelBadge/levelText"; townNumbers holds "coinsText"
    // and "gemsText"; dungeonNumbers holds the run's bar "dungeonExpBar" (with its own "fill") and
    // the run's coin counter "dungeonCoinsText".
    // bottomCanvas holds "captionText", which tells how much experience the next level needs.
    TownTopBarController(Node& expSection, Node& townNumbers, Node& dungeonNumbers, Node& bottomCanvas);
    static std::string NextLevelCaption(int experience, int required, int level);
    static TownTopBarController& Instance();

    // The town layout's refresh: unless coming from a run, both experience bars fill to
    // Experience / the experience the current Level requires; gems, coins and level are written
    // at once and remembered as displayed.
    void SetupValues(bool fromDungeon);
    // The dungeon layout's refresh: the run's coin counter shows the player's coins at once.
    void SetupDungeonValues();
    // Counts coins / gems from the displayed value to the player's (both coin counters).
    void UpdateTownCoins();
    void UpdateTownGems();
    // The experience bars and the level, at once.
    void UpdateExperience();

    int CurrentCoins() const { return coins.Remembered(); }
    int DisplayGems() const { return gems.Remembered(); }
    CountingNumber& Coins() { return coins; }
    CountingNumber& Gems() { return gems; }
    float ExpFill() const;

private:
    void ShowCaption(const Player& player);
    Node* expBar;
    Node* dungeonExpBar;
    RichText* levelText;
    RichText* captionText;
    CountingNumber coins;
    CountingNumber dungeonCoins;
    CountingNumber gems;
};

}  // namespace delvyn
