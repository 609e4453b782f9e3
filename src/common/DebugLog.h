#pragma once
// The debug log: lines for the hidden in-game log panel, each also written to the developer log
// (standard error) with the prefix "LOG: ". Owned by the World; Developer() needs no world.
#include <deque>
#include <functional>
#include <string>

namespace delvyn {

class DebugLog {
public:
    static constexpr size_t MAX_LINES = 500;

    static DebugLog* Instance();

    void AddToLog(const std::string& line);
    const std::deque<std::string>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

    // Where developer lines go; tests and the automation console redirect it.
    using Sink = std::function<void(const std::string&)>;
    static void SetDeveloperSink(Sink sink);
    static void Developer(const std::string& line);

private:
    std::deque<std::string> lines;
};

// Adds a line to the current world's log, or only to the developer log when there is no world.
void AddToLog(const std::string& line);

}  // namespace delvyn
