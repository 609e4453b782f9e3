#pragma once
// How many threads this process runs now: the entries of /proc/self/task, one per thread.
#include <filesystem>

namespace delvyn::test {

inline int ProcessThreads() {
    int threads = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++threads;
    return threads;
}

}  // namespace delvyn::test
