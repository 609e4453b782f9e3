#pragma once
// Durations counted into fixed buckets (1 ms to 10 s), for a Prometheus histogram. Lock-free: many
// threads add at once while /metrics reads. Owned by ServerMetrics.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace delvyn::backend {

class LatencyHistogram {
public:
    static constexpr std::array<double, 13> BOUNDS = {0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1,
                                                      0.25,  0.5,    1,     2.5,  5,     10};

    void Add(double seconds);
    uint64_t Count() const { return count.load(std::memory_order_relaxed); }
    // The Prometheus lines "<name>_bucket{<labels>,le=...}", "_sum" and "_count"; nothing when empty.
    void Write(std::string& out, const std::string& name, const std::string& labels) const;

private:
    std::array<std::atomic<uint64_t>, BOUNDS.size()> buckets{};  // not cumulative; summed when written
    std::atomic<uint64_t> count{0};
    std::atomic<uint64_t> sumNanoseconds{0};
};

}  // namespace delvyn::backend
