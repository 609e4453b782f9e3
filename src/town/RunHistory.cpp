/*
 * Mirrors one text value of the device settings in a list held in memory. The constructor reads it
 * once; after that AddRun or AddAttempt turns an ending into an entry and passes it to Add, which
 * stamps it, puts it in front, trims the tail and writes the whole value again. The text follows
 * the list's order, so Load can append as it reads and still end up newest first.
 */
#include "town/RunHistory.h"

#include <sstream>

#include "common/DebugLog.h"
#include "endless/EndlessEnding.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "run/RunEnding.h"

namespace delvyn {

RunHistory::RunHistory(KeyValueStore& store, const Clock& wallClock) : settings(store), clock(wallClock) { Load(); }

void RunHistory::Load() {
    std::istringstream text(settings.GetString(HISTORY_KEY));
    std::string line;
    // The limit is tested before a line is taken, so whatever follows the 100th readable entry is
    // neither parsed nor counted as damaged.
    while (entries.size() < HISTORY_LIMIT && std::getline(text, line)) {
        if (line.empty()) continue;
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        std::optional<RunHistoryEntry> entry = parsed.is_discarded() ? std::nullopt : RunHistoryEntry::FromJson(parsed);
        if (entry) entries.push_back(std::move(*entry));
        else ++damagedLines;
    }
    if (damagedLines > 0) AddToLog("RUN HISTORY: " + std::to_string(damagedLines) + " DAMAGED ENTRIES SKIPPED");
}

void RunHistory::Save() const {
    std::string text;
    // Skipped lines are not in the list, so the first save after loading drops them from the
    // settings. A line break inside a string is escaped by dump, which keeps one entry to a line.
    for (const RunHistoryEntry& entry : entries) text += entry.ToJson().dump() + '\n';
    settings.SetString(HISTORY_KEY, text);
}

void RunHistory::Add(RunHistoryEntry entry) {
    entry.Date = clock.LocalNow().time_since_epoch().count();
    entries.push_front(std::move(entry));
    while (entries.size() > HISTORY_LIMIT) entries.pop_back();
    Save();
}

void RunHistory::AddRun(const RunEnding& ending, const std::string& dungeonName) {
    RunHistoryEntry entry;
    entry.Kind = RunHistoryEntry::RUN;
    switch (ending.outcome) {
        case RunOutcome::Completed: entry.Ending = RunHistoryEntry::COMPLETED; break;
        case RunOutcome::Lost: entry.Ending = RunHistoryEntry::DEFEATED; break;
        case RunOutcome::Fled:
        case RunOutcome::Stuck: entry.Ending = RunHistoryEntry::FLED; break;
    }
    entry.DefeatedBy = ending.defeatedBy;
    entry.ZoneID = ending.zoneID;
    entry.DungeonName = dungeonName;
    entry.CardsCleared = ending.cardsCleared;
    entry.Passes = ending.passes;
    entry.Coins = ending.coins;
    entry.Experience = ending.experience;
    Add(std::move(entry));
}

void RunHistory::AddAttempt(const EndlessEnding& ending) {
    RunHistoryEntry entry;
    entry.Kind = RunHistoryEntry::ENDLESS;
    entry.Ending = ending.fled ? RunHistoryEntry::FLED : RunHistoryEntry::DEFEATED;
    // A flight is not recorded as a trap's doing, even when the event has byTrap set.
    entry.ByTrap = !ending.fled && ending.byTrap;
    entry.DefeatedBy = ending.defeatedBy;
    entry.Lap = ending.lap;
    entry.Phase = ending.phase;
    entry.Score = ending.score;
    entry.Tickets = ending.tickets;
    Add(std::move(entry));
}

}  // namespace delvyn
