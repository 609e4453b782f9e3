/*
 * Durations in milliseconds, timed here or handed in, gather in one vector that the report sorts
 * in place and reads by index.
 */
#pragma once
// Times (frames, start-ups) collected by a benchmark, reported as its median and 99th percentile counters.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace delvyn {

class TimingSamples {
public:
    template <typename Draw>
    void Time(Draw&& draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        const auto end = std::chrono::steady_clock::now();
        Add(std::chrono::duration<double, std::milli>(end - start).count());
    }
    void Add(double ms) { milliseconds.push_back(ms); }

    void Report(benchmark::State& state) {
        // Without samples no counter is set, and size() - 1 below cannot wrap.
        if (milliseconds.empty()) return;
        std::sort(milliseconds.begin(), milliseconds.end());
        // An even count takes the upper middle: 300 samples read index 150 here and 297 below.
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p99_ms"] = milliseconds[std::min(milliseconds.size() - 1, milliseconds.size() * 99 / 100)];
    }

private:
    std::vector<double> milliseconds;
};

}  // namespace delvyn
