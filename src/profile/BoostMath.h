#pragma once
// The prices of the two permanent boosts (coins found, experience won): one table for both, a
// level at a time. Pure 32-bit float arithmetic in the order the rules give it, so that a price
// lands on the same integer on every device and in the simulator.
namespace delvyn {

class BoostMath {
public:
    static constexpr int MAX_LEVEL = 100;
    static constexpr float PERCENT_PER_LEVEL = 10.0f;

    // What raising a boost from level - 1 to `level` costs; 0 for a level below 1.
    static int CoinPrice(int level);
    static int GemPrice(int level);
    // 1 + 0.1 x level.
    static float Multiplier(int level);
    // The summed price of the levels above `from` up to `to` (nothing when to <= from).
    static long long CoinPriceBetween(int from, int to);
    static long long GemPriceBetween(int from, int to);
};

}  // namespace delvyn
