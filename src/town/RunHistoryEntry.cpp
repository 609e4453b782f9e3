/*
 * Turns a history entry into JSON and back, and into the text the inn shows. Kind decides what
 * follows the shared fields: ToJson writes just the fields of that kind, FromJson demands those
 * same keys, and Heading and Outcome word them. FromJson fills its entry through Read and returns
 * nothing if a key fails, so a half-read entry does not reach the caller.
 */
#include "town/RunHistoryEntry.h"

#include <chrono>

#include "common/TextFormat.h"

namespace delvyn {

namespace {
using nlohmann::json;

constexpr const char* SEPARATOR = " \xC2\xB7 ";  // a middle dot
constexpr const char* MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The milliseconds are already local, so they are split as if they were UTC and no time zone is
// applied: 86,400,000 is one full day after the start of 1970 and gives "2 JAN". floor rounds
// downwards, which keeps a moment before 1970 on its own day: -1 gives "31 DEC".
std::string DayText(std::int64_t localMillis) {
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(localMillis)));
    const year_month_day date(day);
    return std::to_string(static_cast<unsigned>(date.day())) + " " + MONTHS[static_cast<unsigned>(date.month()) - 1];
}

std::string Amount(int value, const char* unit) { return WithThousands(value) + " " + unit; }

// Returns false, leaving out as it was, when the key is absent or its value has another JSON type.
// The type is checked before get because get converts between numbers: 1.5 read into an int would
// quietly become 1.
template <typename T>
bool Read(const json& in, const char* key, T& out) {
    const auto found = in.find(key);
    if (found == in.end()) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) return false;
    } else {
        if (!found->is_number_integer()) return false;
    }
    out = found->get<T>();
    return true;
}
}  // namespace

json RunHistoryEntry::ToJson() const {
    json out = {{"Date", Date}, {"Kind", Kind}, {"Ending", Ending}, {"DefeatedBy", DefeatedBy}, {"ByTrap", ByTrap}};
    if (IsEndless()) {
        out.update({{"Lap", Lap}, {"Phase", Phase}, {"Score", Score}, {"Tickets", Tickets}});
    } else {
        out.update({{"ZoneID", ZoneID},
                    {"DungeonName", DungeonName},
                    {"CardsCleared", CardsCleared},
                    {"Passes", Passes},
                    {"Coins", Coins},
                    {"Experience", Experience}});
    }
    return out;
}

std::optional<RunHistoryEntry> RunHistoryEntry::FromJson(const json& in) {
    if (!in.is_object()) return std::nullopt;
    RunHistoryEntry entry;
    bool ok = Read(in, "Date", entry.Date) && Read(in, "Kind", entry.Kind) && Read(in, "Ending", entry.Ending) &&
              Read(in, "DefeatedBy", entry.DefeatedBy) && Read(in, "ByTrap", entry.ByTrap);
    if (!ok || (entry.Kind != RUN && entry.Kind != ENDLESS)) return std::nullopt;
    if (entry.Ending != COMPLETED && entry.Ending != FLED && entry.Ending != DEFEATED) return std::nullopt;
    // The keys required here must match those ToJson writes for the kind; a key added to both
    // makes lines stored without it unreadable.
    if (entry.IsEndless()) {
        ok = Read(in, "Lap", entry.Lap) && Read(in, "Phase", entry.Phase) && Read(in, "Score", entry.Score) &&
             Read(in, "Tickets", entry.Tickets);
    } else {
        ok = Read(in, "ZoneID", entry.ZoneID) && Read(in, "DungeonName", entry.DungeonName) &&
             Read(in, "CardsCleared", entry.CardsCleared) && Read(in, "Passes", entry.Passes) &&
             Read(in, "Coins", entry.Coins) && Read(in, "Experience", entry.Experience);
    }
    if (!ok) return std::nullopt;
    return entry;
}

std::string RunHistoryEntry::Line() const { return Heading() + SEPARATOR + Outcome(); }

std::string RunHistoryEntry::Heading() const {
    std::string line = DayText(Date) + SEPARATOR;
    if (IsEndless()) return line + ENDLESS + " lap " + std::to_string(Lap) + " phase " + std::to_string(Phase);
    // Zone 3 of "Cellars" gives "Cellars zone 3"; with no dungeon name it gives "Zone 3".
    line += (DungeonName.empty() ? std::string("Zone") : DungeonName + " zone") + " " + std::to_string(ZoneID);
    line += SEPARATOR + Amount(CardsCleared, CardsCleared == 1 ? "card" : "cards");
    if (Passes > 0) line += SEPARATOR + Amount(Passes, Passes == 1 ? "pass" : "passes");
    return line;
}

std::string RunHistoryEntry::Outcome() const {
    std::string line;
    // The order matters: Ending is settled before ByTrap is looked at, and a trap wins over a name
    // in DefeatedBy.
    if (Ending == COMPLETED) line = "completed";
    else if (Ending == FLED) line = "fled";
    else if (ByTrap) line = "defeated by a trap";
    else line = DefeatedBy.empty() ? std::string("defeated") : "defeated by " + DefeatedBy;
    if (IsEndless()) {
        if (Score > 0) line += SEPARATOR + Amount(Score, "score");
        return line + SEPARATOR + Amount(Tickets, Tickets == 1 ? "ticket" : "tickets");
    }
    line += SEPARATOR + Amount(Coins, Coins == 1 ? "coin" : "coins");
    if (Experience > 0) line += SEPARATOR + Amount(Experience, "exp");
    return line;
}

}  // namespace delvyn
