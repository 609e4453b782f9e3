/*
 * Turns a boost level into coin and gem prices: a power curve in 32-bit floats, floored to a whole
 * number and then rounded to a step. The range sums call the single-level prices, so a total
 * equals what buying level by level costs.
 */
#include "profile/BoostMath.h"

#include <cmath>

namespace delvyn {

namespace {
struct Band {
    float base;
    float exponent;
};

// The 51-75 band is steep on purpose: it sits far above both of its neighbours.
Band CoinBand(int level) {
    if (level < 30) return {400.0f, 1.6f};
    if (level <= 40) return {600.0f, 1.7f};
    if (level <= 50) return {800.0f, 1.8f};
    if (level <= 75) return {9000.0f, 1.9f};
    return {1200.0f, 1.9f};
}
}  // namespace

int BoostMath::CoinPrice(int level) {
    if (level < 1) return 0;
    const Band band = CoinBand(level);
    const float raw = band.base * std::pow(static_cast<float>(level), band.exponent);
    const int whole = static_cast<int>(std::floor(raw));
    // Integer division cuts down to a multiple of 50: level 2 gives 400 x 2^1.6, floored to 1212,
    // and costs 1200.
    return whole / 50 * 50;
}

int BoostMath::GemPrice(int level) {
    if (level < 1) return 0;
    const float exponent = level < 30 ? 1.1f : 1.2f;
    const int whole = static_cast<int>(std::floor(8.0f * std::pow(static_cast<float>(level), exponent)));
    // Adding 25 before cutting to tens raises the floored value by 16 to 25: level 1 gives 8, then
    // 33, and costs 30.
    return (whole + 25) / 10 * 10;
}

float BoostMath::Multiplier(int level) { return 1.0f + 0.1f * static_cast<float>(level); }

long long BoostMath::CoinPriceBetween(int from, int to) {
    long long sum = 0;
    for (int level = from + 1; level <= to; ++level) sum += CoinPrice(level);
    return sum;
}

long long BoostMath::GemPriceBetween(int from, int to) {
    long long sum = 0;
    for (int level = from + 1; level <= to; ++level) sum += GemPrice(level);
    return sum;
}

}  // namespace delvyn
