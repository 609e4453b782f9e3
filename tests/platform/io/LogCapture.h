/*
 * The constructor sets a sink that appends to this object's vector, and the destructor sets it to
 * null without restoring an earlier one.
 */
#pragma once
// Collects the developer log's lines while it lives (they also carry every AddToLog line).
#include <algorithm>
#include <string>
#include <vector>

#include "common/DebugLog.h"

namespace delvyn::test {

class LogCapture {
public:
    LogCapture() {
        // The lambda holds this object's address, so copying is deleted and the destructor has to
        // take the sink away before the vector is gone.
        DebugLog::SetDeveloperSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { DebugLog::SetDeveloperSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    const std::vector<std::string>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
};

}  // namespace delvyn::test
