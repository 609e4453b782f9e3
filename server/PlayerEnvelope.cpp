/*
 * Reads a login or sync body in three passes: the limits, a streaming parse, and a scan for the
 * player's raw text. PlayerFieldsReader uses nesting depth to tell the body's own keys (1) from
 * those of the player or the proofs (2) and from sub-record content (deeper), which it passes on
 * to SubRecordReader. It notes problems in flags and lets the parse go on, so a syntax error is
 * reported ahead of them. Read then turns the flags into refusals and builds the envelope.
 */
#include "PlayerEnvelope.h"

#include <map>
#include <set>

#include "JsonBodyParser.h"
#include "RequestError.h"

namespace delvyn::backend {
namespace {

using Json = JsonRecord::Json;

// Ignores ASCII case, so "Player" matches too. The parse and the raw scan share it, so that they
// settle on the same member.
bool IsPlayerKey(std::string_view key) {
    constexpr std::string_view name = "player";
    if (key.size() != name.size()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        char c = key[i] >= 'A' && key[i] <= 'Z' ? static_cast<char>(key[i] - 'A' + 'a') : key[i];
        if (c != name[i]) return false;
    }
    return true;
}

// Streaming reader: keeps the player object's top-level fields and has its sub-records checked
// on the way.
class PlayerFieldsReader : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Scalar(nullptr); }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
    bool string(string_t& value) override { return Scalar(std::move(value)); }
    bool binary(binary_t&) override { return Scalar(nullptr); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Returning false makes sax_parse return false, which Read turns into a refusal.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool key(string_t& name) override {
        if (depth == 1) {
            nextIsProofs = name == PlayerEnvelope::LINK_PROOFS_KEY;
            nextIsPlayer = IsPlayerKey(name);
            if (nextIsPlayer && ++playerKeys > 1) playerTwice = true;
        } else if (depth == 2 && inPlayer) {
            // Checked as the key goes by, because `fields` would silently merge two keys of one
            // spelling. The first duplicate is kept for the message.
            if (!lowered.insert(Lowered(name)).second && duplicate.empty()) duplicate = name;
            currentKey = std::move(name);
        } else if (depth == 2 && inProofs) {
            proofKey = std::move(name);
        } else if (depth > 2 && inPlayer) {
            subRecords.Key(name);
        }
        return true;
    }

    bool topIsObject = false;
    bool sawPlayerObject = false;
    bool playerTwice = false;
    std::string duplicate;
    Json fields = Json::object();
    std::map<std::string, std::string> proofs;
    bool proofsMalformed = false;
    PlayerRecordValidator::SubRecordReader subRecords;

private:
    static std::string Lowered(std::string_view text) {
        std::string lowered(text);
        for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return lowered;
    }

    bool Value(Json value) {
        // When present, the proofs must be an object; even null is refused.
        if (depth == 1 && nextIsProofs && !value.is_object()) proofsMalformed = true;
        if (depth == 2 && inProofs) {
            if (value.is_string()) {
                proofs[proofKey] = value.get<std::string>();
            } else {
                proofsMalformed = true;
            }
        }
        // Containers arrive here empty: Open passes {} or [], and their contents go to subRecords
        // instead.
        if (depth == 2 && inPlayer) fields[currentKey] = std::move(value);
        return true;
    }

    bool Scalar(Json value) {
        if (depth > 2 && inPlayer) {
            subRecords.Scalar(value);
            return true;
        }
        return Value(std::move(value));
    }

    bool Open(Json empty) {
        if (depth == 0) topIsObject = empty.is_object();
        if (depth == 1 && nextIsPlayer && empty.is_object()) {
            inPlayer = true;
            sawPlayerObject = true;
        }
        if (depth == 1 && nextIsProofs && empty.is_object()) inProofs = true;
        // Starts the sub-record reader on this field while the depth is still 2; the Close that
        // brings the depth back to 2 ends it.
        if (depth == 2 && inPlayer) subRecords.OpenField(currentKey, empty.is_object());
        if (depth > 2 && inPlayer) {
            subRecords.Open(empty.is_object());
        } else {
            Value(std::move(empty));
        }
        ++depth;
        return true;
    }

    bool Close() {
        // Lowered first, so the tests below see the depth outside the closed container: 2 after a
        // field of the player, 1 after the player or the proofs.
        --depth;
        if (depth >= 2 && inPlayer) subRecords.Close();
        if (depth == 1) {
            inPlayer = false;
            inProofs = false;
        }
        return true;
    }

    int depth = 0;
    bool nextIsPlayer = false;
    bool inPlayer = false;
    bool nextIsProofs = false;
    bool inProofs = false;
    int playerKeys = 0;
    std::string currentKey;
    std::string proofKey;
    std::set<std::string> lowered;
};

// The text of the "player" member's value: the top-level key is found in the raw text (strings
// skipped), and its object runs to the brace that closes it.
std::string_view PlayerObjectText(std::string_view body) {
    int depth = 0;
    size_t keyStart = 0;
    bool inString = false;
    bool escaped = false;
    bool expectValue = false;
    size_t objectStart = std::string_view::npos;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
                std::string_view text = body.substr(keyStart, i - keyStart);
                size_t next = body.find_first_not_of(" \t\r\n", i + 1);
                // The colon marks a key; the same word as a value is followed by a comma or a
                // closing bracket.
                if (depth == 1 && next != std::string_view::npos && body[next] == ':' && IsPlayerKey(text)) {
                    expectValue = true;
                }
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            keyStart = i + 1;
        } else if (c == '{' || c == '[') {
            if (expectValue && depth == 1 && c == '{') objectStart = i;
            expectValue = false;
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
            if (depth == 1 && objectStart != std::string_view::npos) {
                return body.substr(objectStart, i + 1 - objectStart);
            }
        } else if (c != ':' && c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            // A comma or a digit shows that the value was no object, so a later member's object is
            // not taken for the player.
            expectValue = false;
        }
    }
    return {};
}

}  // namespace

PlayerEnvelope PlayerEnvelope::Read(std::string_view body, const JsonLimits& limits) {
    JsonBodyParser(limits).CheckShape(body);
    PlayerFieldsReader reader;
    if (!Json::sax_parse(body, &reader)) throw RequestError("The request body is not valid JSON.");
    if (!reader.topIsObject) throw RequestError("The request body must be a JSON object.");
    if (reader.playerTwice) throw RequestError("The request body holds the key player twice.");
    if (reader.proofsMalformed) {
        throw RequestError(std::string("The request's ") + LINK_PROOFS_KEY + " must be an object of texts.");
    }
    if (!reader.duplicate.empty()) {
        throw RequestError("The player record holds the key " + reader.duplicate + " twice.");
    }
    // The scan relies on what has been settled by now: valid JSON, an object at the top, and no
    // second player key.
    std::string_view text = PlayerObjectText(body);
    if (!reader.sawPlayerObject || text.empty()) {
        throw RequestError("The request must hold the player record under \"player\".");
    }
    // A sub-record problem is carried in the envelope, not thrown here.
    return PlayerEnvelope(JsonRecord(std::move(reader.fields), "player record"), std::string(text),
                          std::move(reader.proofs), reader.subRecords.Problem());
}

}  // namespace delvyn::backend
