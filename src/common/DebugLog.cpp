/*
 * Keeps a bounded list of log lines in the current World and sends each one to a replaceable sink,
 * which works without a World.
 */
#include "common/DebugLog.h"

#include <iostream>

#include "platform/World.h"

namespace delvyn {

namespace {
DebugLog::Sink& DeveloperSink() {
    static DebugLog::Sink sink = [](const std::string& line) { std::cerr << line << '\n'; };
    return sink;
}
}  // namespace

DebugLog* DebugLog::Instance() {
    World* world = World::Current();
    return world ? world->TryGet<DebugLog>() : nullptr;
}

void DebugLog::SetDeveloperSink(Sink sink) {
    // An empty std::function would throw when called, so passing one restores standard error
    // instead.
    DeveloperSink() = sink ? std::move(sink) : [](const std::string& line) { std::cerr << line << '\n'; };
}

void DebugLog::Developer(const std::string& line) { DeveloperSink()(line); }

void DebugLog::AddToLog(const std::string& line) {
    // The 501st line pushes out the first.
    lines.push_back(line);
    while (lines.size() > MAX_LINES) lines.pop_front();
    Developer("LOG: " + line);
}

void AddToLog(const std::string& line) {
    if (DebugLog* log = DebugLog::Instance()) log->AddToLog(line);
    else DebugLog::Developer("LOG: " + line);
}

}  // namespace delvyn
