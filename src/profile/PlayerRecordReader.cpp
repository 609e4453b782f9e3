/*
 * Reads a player record from text, putting unreadable fields back to their starting values, then
 * reports the outcome. Read gathers the repairs and any refusal reason in local variables, and
 * Finish passes them to the log and to whichever outputs the caller supplied.
 */
#include "profile/PlayerRecordReader.h"

#include "common/DebugLog.h"
#include "platform/Json.h"

namespace delvyn {

namespace {

std::optional<Player> Finish(bool read, Player& player, std::string_view source, const std::string& why,
                             std::vector<std::string>& repairs, std::string* error, std::vector<std::string>* repaired) {
    // Repairs are logged and handed over before the result is checked, so a refused record still
    // shows what was found.
    for (const std::string& repair : repairs) {
        AddToLog(std::string(source) + " FIELD RESET TO ITS STARTING VALUE: " + repair);
    }
    if (repaired) repaired->insert(repaired->end(), repairs.begin(), repairs.end());
    if (!read) {
        AddToLog(std::string(source) + " COULD NOT BE READ: " + why);
        // Written only on refusal; after a successful read the caller's string keeps its old
        // content.
        if (error) *error = why;
        return std::nullopt;
    }
    // player is a reference here, so without the move the whole record would be copied.
    return std::move(player);
}

}  // namespace

std::optional<Player> PlayerRecordReader::Read(std::string_view text, std::string_view source, std::string* error,
                                               std::vector<std::string>* repaired) {
    Player player;
    std::string why;
    std::vector<std::string> repairs;
    const bool read = ReadRecordTextRepairing(text, player, repairs, &why, {"PlayerID"});
    return Finish(read, player, source, why, repairs, error, repaired);
}

}  // namespace delvyn
