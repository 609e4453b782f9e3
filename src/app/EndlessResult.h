#pragma once
// What one endless attempt played by the bot came to: how it ended, how far it got, and what the
// profile was given.

namespace delvyn {

enum class EndlessOutcome {
    Fled,         // left with the score
    DiedToEnemy,  // lost the score and the blue coins in a fight
    DiedToTrap,   // ... to a trap
    Stuck,        // the attempt did not end within the time limit
};

struct EndlessResult {
    EndlessOutcome outcome = EndlessOutcome::Stuck;
    int lap = 0;             // the lap the attempt ended in, from 0
    int phase = 0;           // the phase of that lap it ended in, from 1
    int phasesReached = 0;   // phases entered over every lap
    int shopsReached = 0;    // shop checkpoints entered
    int score = 0;           // the score held when it ended (lost on death)
    int highScore = 0;       // the profile's high score afterwards
    int tickets = 0;         // tickets the profile gained
    int blueCoins = 0;       // blue coins collected in the attempt
    int blueCoinsSpent = 0;  // ... and spent in its shops
    int purchases = 0;
    int runesActivated = 0;
    int cardsCleared = 0;
    int trapTargets = 0;
    int trapTargetsTapped = 0;
    double gameSeconds = 0.0;
};

}  // namespace delvyn
