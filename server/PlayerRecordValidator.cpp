/*
 * Checks player records against tables that give each known key a kind and a range, and refuses
 * with a RequestError naming the place of the first wrong value. Two routes share the tables and
 * Checking::Value: Check and CheckShape walk a JSON object recursively from PlayerTable, while
 * SubRecordReader follows parse events for nested data with a small stack of frames. The reader
 * stores its first problem instead of throwing, and the three-argument Check reports it once the
 * top-level fields have passed. Keys without a rule are let through.
 */
#include "PlayerRecordValidator.h"

#include <cstdint>
#include <limits>
#include <unordered_map>

#include "RequestError.h"
#include "common/IsoDate.h"
#include "platform/json/ListString.h"

namespace delvyn::backend {
namespace {

using Json = JsonRecord::Json;

constexpr int32_t INT_MIN32 = std::numeric_limits<int32_t>::min();
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

// What a field of the player record, or of one of its sub-records, may hold.
enum class PlayerFieldKind {
    Int,          // a JSON integer within [min, max]
    Text,         // a JSON string or null
    Date,         // ISO 8601 text
    IntList,      // null, blank, or the text of a JSON array of integers within [min, max]
    TextList,     // null, blank, or the text of a JSON array of strings
    StatsText,    // null, empty, or the text of a JSON object of integers within [min, max]
    StatsObject,  // null or a JSON object of integers within [min, max]
    Record,       // null or a JSON object, checked against its own table
    RecordList,   // null or a JSON array of such objects
};

// The defaults describe a count: a whole number from 0 to 2147483647. `record` is set for the two
// record kinds, and the table it points at must outlive the rule, as the static tables do.
struct PlayerFieldRule {
    std::string_view key;
    PlayerFieldKind kind;
    int32_t min = 0;
    int32_t max = INT_MAX32;
    const PlayerFieldTable* record = nullptr;
    // Replaced by the server's starting values at registration, so the posted default passes.
    bool startingValue = false;
    // A date that may lie no further ahead of the server's clock than the settings allow.
    bool notAhead = false;
};

// One record kind's rules in the order the game writes its fields; keys are found ignoring case.
struct PlayerFieldTable {
    PlayerFieldTable(std::string_view kindName, std::vector<PlayerFieldRule> tableRules)
        : kind(kindName), rules(std::move(tableRules)) {
        // Lowercased keys lead to positions in `rules`, so any spelling finds its rule. The
        // position also serves as the field's bit number in the `seen` masks.
        for (size_t i = 0; i < rules.size(); ++i) {
            std::string lower(rules[i].key);
            for (char& c : lower) c = LowerAscii(c);
            index.emplace(std::move(lower), i);
        }
    }

    // The rule for a key; `next` is the rule expected to come next, tried first because records
    // are written in table order, and is moved on past the rule found.
    const PlayerFieldRule* Find(std::string_view key, size_t& next) const {
        // For fields in table order this takes one comparison and no hash. After a jump to rule 5
        // the next guess is rule 6; an unknown key leaves the guess where it was.
        if (next < rules.size() && EqualsIgnoringCase(rules[next].key, key)) return &rules[next++];
        const PlayerFieldRule* rule = Find(key);
        if (rule) next = static_cast<size_t>(rule - rules.data()) + 1;
        return rule;
    }

    const PlayerFieldRule* Find(std::string_view key) const {
        // The lowercased key is built in a stack buffer and looked up as a view, so no std::string
        // is made per key.
        char lower[64];
        if (key.size() > sizeof lower) return nullptr;  // longer than any field name
        for (size_t i = 0; i < key.size(); ++i) lower[i] = LowerAscii(key[i]);
        auto found = index.find(std::string_view(lower, key.size()));
        return found == index.end() ? nullptr : &rules[found->second];
    }

    std::string_view kind;
    // Must not change after construction: Find returns pointers into it, and callers subtract
    // data() to get a field's position.
    std::vector<PlayerFieldRule> rules;

private:
    // Both this is_transparent and the one in std::equal_to<> are needed for the index to be
    // searched by string_view.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index;
};

namespace {

using Kind = PlayerFieldKind;
using Rule = PlayerFieldRule;
using RecordTable = PlayerFieldTable;

Rule Count(std::string_view key) { return Rule{key, Kind::Int}; }
Rule Ranged(std::string_view key, int32_t min, int32_t max) { return Rule{key, Kind::Int, min, max}; }
Rule Of(std::string_view key, Kind kind) { return Rule{key, kind}; }
// Keeps the table's address, so pass one with static storage.
Rule Nested(std::string_view key, Kind kind, const RecordTable& table) { return Rule{key, kind, 0, INT_MAX32, &table}; }

// Built on first use, once even when several threads arrive together, and kept until the program
// ends. The address stays the same, which the rules of PlayerTable depend on.
const RecordTable& PotionCountTable() {
    static const RecordTable table("PlayerPotionCount", {Count("PlayerPotionCountID"), Count("BerserkerPotionCount"),
                                                         Count("EndurancePotionCount"), Count("BarrierPotionCount"),
                                                         Count("ClairvoyancePotionCount"), Count("SwiftnessPotionCount"),
                                                         Count("RecoveryPotionCount"), Count("FortunePotionCount")});
    return table;
}

const RecordTable& ZoneTable() {
    static const RecordTable table("PlayerZone", {Count("PlayerZoneID"), Count("ZoneID"),
                                                  Ranged("PlayerZoneStatus", 0, 2),  // Locked, Unlocked, Complete
                                                  Count("Attempts"), Count("TotalCoinsGained"), Count("TotalLootGained")});
    return table;
}

const RecordTable& QuestTable() {
    static const RecordTable table("PlayerQuest", {Count("PlayerQuestID"), Count("Quest1ID"), Count("Quest1Progression"),
                                                   Count("Quest2ID"), Count("Quest2Progression"), Count("Quest3ID"),
                                                   Count("Quest3Progression"), Of("CompletedQuestsList", Kind::IntList)});
    return table;
}

// Counts, currencies, levels and ids are never negative. BaseDamage and BaseHealth are carried
// and read by no rule, so any 32-bit value passes: refusing one would only lock a player out.
const RecordTable& PlayerTable() {
    using V = PlayerRecordValidator;
    // Zero lies outside this range, so a missing Level is refused as well, except at registration,
    // where startingValue lets 0 or no key pass.
    Rule level = Ranged("Level", 1, INT_MAX32);
    level.startingValue = true;
    Rule lastSync = Of("LastSync", Kind::Date);
    lastSync.notAhead = true;
    static const RecordTable table("Player", {Count("PlayerID"),
                                              Of("PlayerName", Kind::Text),
                                              level,
                                              Count("Experience"),
                                              Ranged("ExperienceBoost", 0, V::MAX_BOOST_LEVEL),
                                              Ranged("BaseDamage", INT_MIN32, INT_MAX32),
                                              Ranged("DamageBoost", 0, V::MAX_GEAR_UPGRADE),
                                              Ranged("BaseHealth", INT_MIN32, INT_MAX32),
                                              Ranged("HealthBoost", 0, V::MAX_GEAR_UPGRADE),
                                              Count("Coins"),
                                              Ranged("CoinBoost", 0, V::MAX_BOOST_LEVEL),
                                              Count("Gems"),
                                              Count("Tickets"),
                                              Count("WeaponID"),
                                              Count("ArmorID"),
                                              Count("TrinketID"),
                                              Count("CardBackID"),
                                              Of("CreationDate", Kind::Date),
                                              lastSync,
                                              Count("LoginStreak"),
                                              Of("LastLoginCollected", Kind::Date),
                                              Count("WatchedRewardedAds"),
                                              Of("GameCenterID", Kind::Text),
                                              Of("PlayGamesID", Kind::Text),
                                              Of("AppleUserID", Kind::Text),
                                              Of("FBID", Kind::Text),
                                              Nested("PotionCounts", Kind::Record, PotionCountTable()),
                                              Nested("PlayerZones", Kind::RecordList, ZoneTable()),
                                              Nested("PlayerQuest", Kind::Record, QuestTable()),
                                              Of("UnlockedTrinkets", Kind::IntList),
                                              Of("PurchasedCardBacks", Kind::IntList),
                                              Of("SeenEquipment", Kind::IntList),
                                              Of("Stats", Kind::StatsText),
                                              Of("StatsDict", Kind::StatsObject),
                                              Of("EnemiesList", Kind::IntList),
                                              Of("GoldenEnemiesList", Kind::IntList),
                                              Of("ClaimedGiftsList", Kind::TextList),
                                              Count("EndlessHighScore"),
                                              Of("Email", Kind::Text)});
    return table;
}

// Where a value sits ("PlayerZones[2].Attempts"), spelled out only for a refusal.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;
    long index = -1;

    std::string Text() const {
        // For PlayerZones[2].Attempts the chain is an empty root, the key PlayerZones, the index 2
        // and the key Attempts. The root yields empty text, so no dot precedes the first key.
        std::string text = parent ? parent->Text() : "";
        if (index >= 0) return text + "[" + std::to_string(index) + "]";
        return text.empty() ? std::string(key) : text + "." + std::string(key);
    }
};

[[noreturn]] void Refuse(const Path& path, const std::string& rest) { throw RequestError(path.Text() + " " + rest); }

// The parser stores non-negative integers as unsigned, hence the first branch; comparing with
// INT_MAX32 before the cast keeps a huge value from wrapping to a negative one. Floats are refused
// even when whole, such as 7.0.
bool WholeIn(const Json& value, int32_t min, int32_t max) {
    if (value.is_number_unsigned()) {
        uint64_t number = value.get<uint64_t>();
        return number <= static_cast<uint64_t>(INT_MAX32) && static_cast<int64_t>(number) >= min &&
               static_cast<int64_t>(number) <= max;
    }
    if (!value.is_number_integer()) return false;
    int64_t number = value.get<int64_t>();
    return number >= min && number <= max;
}

std::string Range(const Rule& rule) { return "from " + std::to_string(rule.min) + " to " + std::to_string(rule.max); }

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Null and blank text pass as no list at all. One number out of range fails the whole list, as
// [1,-1] does with a minimum of 0.
bool IntListIn(const Json& value, int32_t min, int32_t max) {
    if (value.is_null()) return true;
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    if (IsBlank(text)) return true;
    auto numbers = ParseIntArray(text);
    if (!numbers) return false;
    for (int number : *numbers) {
        if (number < min || number > max) return false;
    }
    return true;
}

bool TextListOk(const Json& value) {
    if (value.is_null()) return true;
    if (!value.is_string()) return false;
    return ParseStringArray(value.get_ref<const std::string&>()).has_value();
}

bool WholeNumbersObject(const Json& object, int32_t min, int32_t max) {
    if (!object.is_object()) return false;
    for (const auto& item : object.items()) {
        if (!WholeIn(item.value(), min, max)) return false;
    }
    return true;
}

bool StatsTextOk(const Json& value, int32_t min, int32_t max) {
    if (value.is_null()) return true;
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    // Text of length zero passes unparsed; a single space goes to the parser and is refused there,
    // unlike in an integer list.
    if (text.empty()) return true;
    Json parsed = Json::parse(text, nullptr, false);
    return !parsed.is_discarded() && WholeNumbersObject(parsed, min, max);
}

// Drops fractions of a second and speaks of minutes when they come out even: 300 gives "5
// minutes", 90 gives "90 seconds".
std::string Allowance(double seconds) {
    auto whole = static_cast<long long>(seconds);
    if (whole >= 60 && whole % 60 == 0) {
        long long minutes = whole / 60;
        return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
    }
    return std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

struct Checking {
    PlayerRecordValidator::Origin origin;
    const DateTime* latestLastSync;  // nothing: no bound
    double maxAheadSeconds = 0;

    void Record(const Json& object, const RecordTable& table, const Path& path) const;
    void Value(const Json& value, const Rule& rule, const Path& path) const;
    // An absent key reads as its zero value, which must be allowed too.
    void Absent(const RecordTable& table, uint64_t seen, const Path& path) const;

    // A registration's posted default (0) of a field the starting values replace.
    bool PostedDefault(const Rule& rule, const Json* value) const {
        // A null `value` means the key was absent, which counts the same as posting 0.
        return rule.startingValue && origin == PlayerRecordValidator::Origin::Registration &&
               (!value || (value->is_number_integer() && value->get<int64_t>() == 0));
    }
};

void Checking::Record(const Json& object, const RecordTable& table, const Path& path) const {
    // Shifting by 64 or more is undefined, so a table cannot grow past 64 rules without a wider
    // mask.
    static_assert(sizeof(uint64_t) * 8 >= 40, "one bit per field of the largest table");
    uint64_t seen = 0;
    size_t next = 0;
    // Keys with no rule are skipped. Two spellings of one field set the same bit, so Coins beside
    // coins is refused.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const Rule* rule = table.Find(it.key(), next);
        if (!rule) continue;
        uint64_t bit = uint64_t{1} << (rule - table.rules.data());
        if (seen & bit) {
            throw RequestError((path.parent || !path.key.empty() ? path.Text() : "The player record") + " holds the key " +
                               std::string(rule->key) + " twice.");
        }
        seen |= bit;
        Value(it.value(), *rule, Path{&path, rule->key});
    }
    Absent(table, seen, path);
}

void Checking::Absent(const RecordTable& table, uint64_t seen, const Path& path) const {
    for (size_t i = 0; i < table.rules.size(); ++i) {
        const Rule& rule = table.rules[i];
        // Passed over are kinds other than Int, fields already seen, and ranges that contain 0. A
        // missing Level, whose range starts at 1, gets through to the refusal below.
        if (rule.kind != Kind::Int || (seen & (uint64_t{1} << i)) || (rule.min <= 0 && rule.max >= 0)) continue;
        if (PostedDefault(rule, nullptr)) continue;
        Refuse(Path{&path, rule.key}, "must be a whole number " + Range(rule) + ".");
    }
}

void Checking::Value(const Json& value, const Rule& rule, const Path& path) const {
    switch (rule.kind) {
        case Kind::Int:
            if (!WholeIn(value, rule.min, rule.max) && !PostedDefault(rule, &value)) {
                Refuse(path, "must be a whole number " + Range(rule) + ".");
            }
            return;
        case Kind::Text:
            if (!value.is_string() && !value.is_null()) Refuse(path, "must be a text or null.");
            return;
        case Kind::Date: {
            // Null is refused here, although JsonRecord::Instant accepts it. A missing date is
            // not, since Absent looks at whole numbers alone.
            auto instant = value.is_string() ? IsoDate::Parse(value.get_ref<const std::string&>()) : std::nullopt;
            if (!instant) Refuse(path, "must be a date and time in ISO 8601 form, such as 2024-05-01T10:00:00Z.");
            // A date equal to the bound still passes, and without a bound the comparison is
            // skipped.
            if (rule.notAhead && latestLastSync && *instant > *latestLastSync) {
                Refuse(path, "is more than " + Allowance(maxAheadSeconds) + " ahead of the server's clock.");
            }
            return;
        }
        case Kind::IntList:
            if (!IntListIn(value, rule.min, rule.max)) {
                Refuse(path,
                       "must be null or the text of a JSON array of whole numbers " + Range(rule) + ", such as [1,2].");
            }
            return;
        case Kind::TextList:
            if (!TextListOk(value)) Refuse(path, "must be null or the text of a JSON array of texts.");
            return;
        case Kind::StatsText:
            if (!StatsTextOk(value, rule.min, rule.max)) {
                Refuse(path, "must be null or the text of a JSON object of whole numbers " + Range(rule) + ".");
            }
            return;
        case Kind::StatsObject:
            if (!value.is_null() && !WholeNumbersObject(value, rule.min, rule.max)) {
                Refuse(path, "must be null or a JSON object of whole numbers " + Range(rule) + ".");
            }
            return;
        case Kind::Record:
            if (value.is_null()) return;
            if (!value.is_object()) Refuse(path, "must be null or a JSON object.");
            // For fields that come from a PlayerEnvelope the nested object is already emptied, so
            // this settles little beyond its kind; the contents went through SubRecordReader
            // during the parse.
            Record(value, *rule.record, path);
            return;
        case Kind::RecordList:
            if (value.is_null()) return;
            if (!value.is_array()) Refuse(path, "must be null or a JSON array of objects.");
            for (size_t i = 0; i < value.size(); ++i) {
                // An element has an index and no key, so its text is the list's path followed by
                // the position in brackets.
                Path element{&path, {}, static_cast<long>(i)};
                if (!value[i].is_object()) Refuse(element, "must be a JSON object.");
                Record(value[i], *rule.record, element);
            }
            return;
    }
}

}  // namespace

using SubRecordReader = PlayerRecordValidator::SubRecordReader;

// Keeps the first sentence and drops later ones, in line with Check, which throws at the first
// wrong value.
void SubRecordReader::Refuse(std::string sentence) {
    if (problem.empty()) problem = std::move(sentence);
}

// Frame 0 is the player's own field and gives the name; frames above it add their index. Frame 1
// with index 2 under PlayerZones reads PlayerZones[2].
std::string SubRecordReader::Where(int frame) const {
    std::string text(frames[0].field->key);
    for (int i = 1; i <= frame; ++i) text += "[" + std::to_string(frames[i].index) + "]";
    return text;
}

// Does not test for room in `frames`: OpenField calls it at depth 0, and Open compares the depth
// with the size first.
void SubRecordReader::OpenRecord(const PlayerFieldRule& field, long index) {
    frames[depth] = Frame{Shape::Record, field.record, &field, nullptr, index};
    ++depth;
}

// Opens a frame when the container suits the rule's kind. Otherwise `skipping` goes up, and the
// contents are ignored until the matching Close brings it down again.
void SubRecordReader::OpenField(std::string_view key, bool isObject) {
    const Rule* rule = depth == 0 && skipping == 0 ? PlayerTable().Find(key) : nullptr;
    if (rule && isObject && rule->kind == Kind::Record) return OpenRecord(*rule, -1);
    if (rule && !isObject && rule->kind == Kind::RecordList) {
        frames[0] = Frame{Shape::List, rule->record, rule};
        depth = 1;
        return;
    }
    if (rule && isObject && rule->kind == Kind::StatsObject) {
        frames[0] = Frame{Shape::WholeNumbers, nullptr, rule};
        depth = 1;
        return;
    }
    // An unknown field is kept as it came; a container of the wrong kind is refused by Check.
    ++skipping;
}

void SubRecordReader::Key(std::string_view key) {
    if (skipping > 0 || depth == 0) return;
    Frame& frame = frames[depth - 1];
    if (frame.shape != Shape::Record) return;  // statistics may have any name
    // An unknown key leaves `member` null, which makes Scalar and Open pass over its value.
    frame.member = frame.table->Find(key, frame.next);
    if (!frame.member) return;
    // The bit is the rule's position, as in Checking::Record, but here the problem is noted and
    // reading goes on.
    uint64_t bit = uint64_t{1} << (frame.member - frame.table->rules.data());
    if (frame.seen & bit) Refuse(Where(depth - 1) + " holds the key " + std::string(frame.member->key) + " twice.");
    frame.seen |= bit;
}

void SubRecordReader::Scalar(const Json& value) {
    if (skipping > 0 || depth == 0) return;
    Frame& frame = frames[depth - 1];
    switch (frame.shape) {
        case Shape::Record: {
            if (!frame.member) return;
            // Rebuilds the path that a recursive Check would have used. The element matters at
            // depth 2, inside a list; at depth 1 the field is itself the record, and the index has
            // no bearing.
            Path top{nullptr, frames[0].field->key};
            Path element{&top, {}, frames[1].index};
            try {
                // Origin::Save and a null time bound fit here, because the sub-record tables hold
                // no starting values and no dates.
                Checking{PlayerRecordValidator::Origin::Save, nullptr}.Value(value, *frame.member,
                                                                             Path{depth == 2 ? &element : &top,
                                                                                  frame.member->key});
            } catch (const RequestError& refusal) {
                // The exception stops here so that the parse can run on to the end, where a syntax
                // error still takes precedence.
                Refuse(refusal.what());
            }
            return;
        }
        case Shape::List:
            // Wrong elements are counted too, so later messages keep the right index: in [5,{}]
            // the object is element 1.
            Refuse(Where(depth - 1) + "[" + std::to_string(frame.elements++) + "] must be a JSON object.");
            return;
        case Shape::WholeNumbers:
            if (!WholeIn(value, frame.field->min, frame.field->max)) {
                Refuse(Where(0) + " must be null or a JSON object of whole numbers " + Range(*frame.field) + ".");
            }
            return;
    }
}

void SubRecordReader::Open(bool isObject) {
    // While skipping, deeper containers only raise the count, so that each has its own Close to
    // lower it.
    if (skipping > 0 || depth == 0) {
        ++skipping;
        return;
    }
    Frame& frame = frames[depth - 1];
    if (frame.shape == Shape::List && isObject && depth < static_cast<int>(frames.size())) {
        return OpenRecord(*frame.field, frame.elements++);
    }
    // A container where a plain value belongs: refused by the same check as any wrong value.
    if (frame.shape != Shape::Record || frame.member) Scalar(isObject ? Json::object() : Json::array());
    // Raised after the check above, because Scalar returns at once while `skipping` is above zero.
    ++skipping;
}

void SubRecordReader::Close() {
    // Skipped containers lie inside the open frames, so they are unwound first and the frames stay
    // as they are.
    if (skipping > 0) {
        --skipping;
        return;
    }
    if (depth == 0) return;
    const Frame& frame = frames[depth - 1];
    // Missing fields can be judged only once the record has ended. Lists and statistics have no
    // required members.
    if (frame.shape == Shape::Record) {
        Path top{nullptr, frames[0].field->key};
        Path element{&top, {}, frames[1].index};
        try {
            Checking{PlayerRecordValidator::Origin::Save, nullptr}.Absent(*frame.table, frame.seen,
                                                                          depth == 2 ? element : top);
        } catch (const RequestError& refusal) {
            Refuse(refusal.what());
        }
    }
    --depth;
}

PlayerRecordValidator::PlayerRecordValidator(const Clock& clockIn, double maxLastSyncAheadSeconds)
    : clock(clockIn), maxAheadSeconds(maxLastSyncAheadSeconds) {}

void PlayerRecordValidator::Check(const Json& record, Origin origin) const {
    // The clock is read once per check, and the allowance is cut to whole milliseconds: 1.5
    // seconds gives 1500.
    DateTime latest = clock.UtcNow() + std::chrono::milliseconds(static_cast<int64_t>(maxAheadSeconds * 1000));
    if (!record.is_object()) throw RequestError("The player record must be a JSON object.");
    Checking{origin, &latest, maxAheadSeconds}.Record(record, PlayerTable(), Path{});
}

// Takes what a PlayerEnvelope yields. The top-level fields are checked first, so their refusal
// wins over one found in a sub-record.
void PlayerRecordValidator::Check(const Json& topFields, Origin origin, const std::string& subRecordProblem) const {
    Check(topFields, origin);
    if (!subRecordProblem.empty()) throw RequestError(subRecordProblem);
}

// Needs no clock: the null bound turns off the limit on LastSync, while the other rules still
// apply.
void PlayerRecordValidator::CheckShape(const Json& record, Origin origin) {
    if (!record.is_object()) throw RequestError("The player record must be a JSON object.");
    Checking{origin, nullptr}.Record(record, PlayerTable(), Path{});
}

// The kind is matched exactly, case included, and an unknown one gives an empty list.
std::vector<std::string> PlayerRecordValidator::Keys(std::string_view recordKind) {
    for (const RecordTable* table : {&PlayerTable(), &PotionCountTable(), &ZoneTable(), &QuestTable()}) {
        if (table->kind != recordKind) continue;
        std::vector<std::string> keys;
        for (const Rule& rule : table->rules) keys.emplace_back(rule.key);
        return keys;
    }
    return {};
}

}  // namespace delvyn::backend
