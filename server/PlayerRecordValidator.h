#pragma once
// Checks a posted player record against the record's field table before anything of it is stored:
// JSON types, 32-bit ranges (no negative counts, currencies, levels or ids), dates that parse, list
// strings that hold JSON arrays of the right element, the sub-records' shapes, and a LastSync no
// further ahead of the server's clock than the settings allow. A record a device could not load
// again is refused here, with one sentence naming the field, rather than stored and served.
// Keys match without regard to case and unknown keys pass, as the game reads records. Owned by
// BackendService; reads only its clock, so it is safe to use from many threads at once.
#include <string>
#include <string_view>
#include <vector>

#include "JsonRecord.h"
#include "platform/Clock.h"

namespace delvyn::backend {

class PlayerRecordValidator {
public:
    // Registration: the device posts a record in its default state, whose Level the server's
    // starting values replace, so Level 0 passes. Save: a record the device saved and syncs.
    enum class Origin { Registration, Save };

    // The upgrade level of a gear slot, and the boost levels the game sells.
    static constexpr int MAX_GEAR_UPGRADE = 3;
    static constexpr int MAX_BOOST_LEVEL = 100;

    // `clock` must outlive the validator.
    PlayerRecordValidator(const Clock& clock, double maxLastSyncAheadSeconds);

    // Throws RequestError (400) with a sentence naming the first field that is wrong.
    void Check(const JsonRecord::Json& record, Origin origin) const;
    // The same without the LastSync bound: for starting values in the settings, which hold no date.
    static void CheckShape(const JsonRecord::Json& record, Origin origin);

    // The keys of a record kind the table knows ("Player", "PlayerZone", "PlayerQuest",
    // "PlayerPotionCount"), in table order; empty for another name.
    static std::vector<std::string> Keys(std::string_view recordKind);

private:
    const Clock& clock;
    double maxAheadSeconds;
};

}  // namespace delvyn::backend
