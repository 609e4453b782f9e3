#pragma once
// Checks a posted player record against the record's field table before anything of it is stored:
// JSON types, 32-bit ranges (no negative counts, currencies, levels or ids), dates that parse, list
// strings that hold JSON arrays of the right element, the sub-records' shapes, and a LastSync no
// further ahead of the server's clock than the settings allow. A record a device could not load
// again is refused here, with one sentence naming the field, rather than stored and served.
// Keys match without regard to case and unknown keys pass, as the game reads records. Owned by
// BackendService; reads only its clock, so it is safe to use from many threads at once.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "JsonRecord.h"
#include "platform/Clock.h"

namespace delvyn::backend {

// One field's rule and one record kind's table of them (in PlayerRecordValidator.cpp).
struct PlayerFieldRule;
struct PlayerFieldTable;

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

    // Checks the sub-records of a posted record (PlayerZones, PotionCounts, PlayerQuest, StatsDict)
    // token by token while a streaming reader goes through the record, so that the busiest request
    // builds no tree for them. The reader keeps the record's top-level fields, with each container
    // among them kept empty, and hands those to Check with the problem found here.
    class SubRecordReader {
    public:
        // A container opens as the value of the top-level field `key`; Close ends it.
        void OpenField(std::string_view key, bool isObject);
        // Everything inside it.
        void Key(std::string_view key);
        void Scalar(const JsonRecord::Json& value);
        void Open(bool isObject);
        void Close();

        // The refusal sentence for the first wrong value met; empty while all are good.
        const std::string& Problem() const { return problem; }

    private:
        enum class Shape { Record, List, WholeNumbers };
        struct Frame {
            Shape shape = Shape::Record;
            const PlayerFieldTable* table = nullptr;  // the records' table (Record, List)
            const PlayerFieldRule* field = nullptr;   // the rule of the field holding the container
            const PlayerFieldRule* member = nullptr;  // Record: the known key being read, if any
            long index = -1;                          // Record in a List: its place
            long elements = 0;                        // List: elements so far
            uint64_t seen = 0;
            size_t next = 0;
        };

        void Refuse(std::string sentence);
        std::string Where(int frame) const;
        void OpenRecord(const PlayerFieldRule& field, long index);

        // A sub-record of the player, and one in a list: no deeper nesting is checked.
        std::array<Frame, 2> frames;
        int depth = 0;     // frames in use
        int skipping = 0;  // depth inside a container nothing needs to be checked in
        std::string problem;
    };

    // Throws RequestError (400) with a sentence naming the first field that is wrong.
    void Check(const JsonRecord::Json& record, Origin origin) const;
    // A record read with a SubRecordReader: its top-level fields, and the reader's problem.
    void Check(const JsonRecord::Json& topFields, Origin origin, const std::string& subRecordProblem) const;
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
