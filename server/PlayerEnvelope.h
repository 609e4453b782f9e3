#pragma once
// The body of a login or a sync, {"player": {...}}, read without building the whole document: a
// sync is the server's busiest request and the record is several kilobytes of which the server
// needs a handful of top-level fields. The body is checked against the limits, validated as JSON
// in one streaming pass that keeps only the player's top-level fields (nested values are kept as
// empty values of their kind, so type checks still see an object or an array) while the player's
// sub-records are checked as they go by, and the player object's own text is taken from the body
// unchanged, to be stored as posted.
// A sync that links a sign-in id carries that service's proof beside the record:
// {"player": {...}, "linkProofs": {"facebook": "<proof>", ...}} (service names as in SignInService).
#include <map>
#include <string>
#include <string_view>

#include "JsonLimits.h"
#include "JsonRecord.h"
#include "PlayerRecordValidator.h"

namespace delvyn::backend {

class PlayerEnvelope {
public:
    static constexpr const char* LINK_PROOFS_KEY = "linkProofs";

    // Throws RequestError when the body is over the limits, not JSON, not an object, holds no
    // "player" object, or holds a key of the player twice.
    static PlayerEnvelope Read(std::string_view body, const JsonLimits& limits);

    const JsonRecord& Fields() const { return fields; }
    // The player object exactly as posted.
    const std::string& PlayerText() const { return playerText; }
    // Service name to proof, from "linkProofs"; empty when the body has none.
    const std::map<std::string, std::string>& LinkProofs() const { return linkProofs; }
    // The refusal sentence for the first wrong value in the player's sub-records; empty when none.
    const std::string& SubRecordProblem() const { return subRecordProblem; }

private:
    PlayerEnvelope(JsonRecord topFields, std::string text, std::map<std::string, std::string> proofs, std::string problem)
        : fields(std::move(topFields)),
          playerText(std::move(text)),
          linkProofs(std::move(proofs)),
          subRecordProblem(std::move(problem)) {}

    JsonRecord fields;
    std::string playerText;
    std::map<std::string, std::string> linkProofs;
    std::string subRecordProblem;
};

}  // namespace delvyn::backend
