/*
 * Counts durations with atomics and prints them as cumulative Prometheus buckets. Add raises at
 * most one bucket, then the count and the sum. Write takes no snapshot, so its figures may differ
 * by a few concurrent Adds.
 */
#include "LatencyHistogram.h"

#include <algorithm>
#include <cstdio>

namespace delvyn::backend {
namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace

void LatencyHistogram::Add(double seconds) {
    for (size_t i = 0; i < BOUNDS.size(); ++i) {
        // Bounds are inclusive: 0.003 s lands in the 0.005 bucket, while 12 s lands in none and
        // shows in the count and sum.
        if (seconds <= BOUNDS[i]) {
            buckets[i].fetch_add(1, std::memory_order_relaxed);
            break;
        }
    }
    count.fetch_add(1, std::memory_order_relaxed);
    sumNanoseconds.fetch_add(static_cast<uint64_t>(seconds > 0 ? seconds * 1e9 : 0), std::memory_order_relaxed);
}

void LatencyHistogram::Write(std::string& out, const std::string& name, const std::string& labels) const {
    // Read before the buckets, so an Add in between can leave the running total higher, say 6
    // against 5; the larger is written.
    uint64_t total = Count();
    if (total == 0) return;
    std::string prefix = labels.empty() ? "" : labels + ",";
    uint64_t cumulative = 0;
    for (size_t i = 0; i < BOUNDS.size(); ++i) {
        cumulative += buckets[i].load(std::memory_order_relaxed);
        out.append(name).append("_bucket{").append(prefix).append("le=\"").append(Number(BOUNDS[i]));
        out.append("\"} ").append(std::to_string(cumulative)).append("\n");
    }
    // Counted last, so +Inf is never below a finite bucket read a moment earlier.
    out += name + "_bucket{" + prefix + "le=\"+Inf\"} " + std::to_string(std::max(total, cumulative)) + "\n";
    std::string braces = labels.empty() ? "" : "{" + labels + "}";
    out += name + "_sum" + braces + " " + Number(static_cast<double>(sumNanoseconds.load()) / 1e9) + "\n";
    out += name + "_count" + braces + " " + std::to_string(std::max(total, cumulative)) + "\n";
}

}  // namespace delvyn::backend
