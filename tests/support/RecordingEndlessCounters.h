/*
 * Turns each call on the endless counters into one line of text in a single list, so a test can
 * compare the calls, their arguments and their order at once.
 */
#pragma once
// Endless top-bar counters that remember what they were told, as "call(args)" lines.
#include <string>
#include <vector>

#include "endless/EndlessCounters.h"

namespace delvyn::test {

class RecordingEndlessCounters final : public EndlessCounters {
public:
    void ResetTopBar() override { calls.push_back("reset"); }
    void CountCoins(int start, int change) override {
        calls.push_back("coins(" + std::to_string(start) + "," + std::to_string(change) + ")");
    }
    void ShowTickets(int total) override { calls.push_back("tickets(" + std::to_string(total) + ")"); }
    void CountScore(int total) override { calls.push_back("score(" + std::to_string(total) + ")"); }
    // The two numbers are joined by a slash, not a comma: (2, 5) is kept as "glow(2/5)".
    void UpdateDullGlow(int currentIndex, int totalIndex) override {
        calls.push_back("glow(" + std::to_string(currentIndex) + "/" + std::to_string(totalIndex) + ")");
    }
    void ExplodeStart(int count) override { calls.push_back("burst(" + std::to_string(count) + ")"); }
    void TurnOff() override { calls.push_back("burstOff"); }

    // Nothing here empties the list, not even ResetTopBar, which adds its own line.
    std::vector<std::string> calls;
};

}  // namespace delvyn::test
