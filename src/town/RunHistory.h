#pragma once
// The device's record of the last campaign runs and endless attempts, newest first, capped at
// HISTORY_LIMIT (the oldest falls off). It is the device's alone: kept in the device settings
// under HISTORY_KEY as JSON text, one entry per line, and never part of the player record the
// backend keeps. A damaged line is skipped and the lines around it still read, so a torn or
// tampered value loses only what it damaged. Each ending is dated by the clock given. Built
// with the inn's services (a World service); the run's and the attempt's ending events feed it.
#include <deque>
#include <string>

#include "town/RunHistoryEntry.h"

namespace delvyn {

class Clock;
class KeyValueStore;
struct EndlessEnding;
struct RunEnding;

class RunHistory {
public:
    static constexpr const char* HISTORY_KEY = "RUN_HISTORY";
    static constexpr std::size_t HISTORY_LIMIT = 100;

    // Reads what the settings hold.
    RunHistory(KeyValueStore& settings, const Clock& clock);

    void AddRun(const RunEnding& ending, const std::string& dungeonName);
    void AddAttempt(const EndlessEnding& ending);
    // Dates the entry now, puts it first and saves.
    void Add(RunHistoryEntry entry);

    const std::deque<RunHistoryEntry>& Entries() const { return entries; }
    // How many stored lines could not be read at start-up.
    int DamagedLines() const { return damagedLines; }

private:
    void Load();
    void Save() const;

    KeyValueStore& settings;
    const Clock& clock;
    std::deque<RunHistoryEntry> entries;
    int damagedLines = 0;
};

}  // namespace delvyn
