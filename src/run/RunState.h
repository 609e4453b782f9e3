/*
 * Numbers the stages of a run as plain ints; the automation console reports them raw, so Choosing
 * appears there as 4.
 */
#pragma once
// The values of GameflowController::state.

namespace delvyn {

struct RunState {
    static constexpr int LaidOut = 0;
    static constexpr int Dealing = 1;
    static constexpr int Flipping = 2;
    static constexpr int Fighting = 3;
    static constexpr int Choosing = 4;
    static constexpr int Defeated = 5;
    static constexpr int DeckComplete = 6;
    static constexpr int LootScreen = 7;
};

}  // namespace delvyn
