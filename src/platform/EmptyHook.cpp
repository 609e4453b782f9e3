/*
 * Keeps the hook names already reported for the life of the process, behind a mutex so that
 * concurrent callers log each name once.
 */
#include "platform/EmptyHook.h"

#include <mutex>
#include <set>
#include <string>

#include "common/DebugLog.h"

namespace delvyn {

void ReportEmptyHook(std::string_view hook) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> reported;
    std::lock_guard<std::mutex> lock(guard);
    if (reported.contains(hook)) return;
    reported.emplace(hook);
    DebugLog::Developer("HOOK " + std::string(hook) + " IS EMPTY: the feature behind it is not built yet");
}

}  // namespace delvyn
