#pragma once
// The body of a login or a sync, {"player": {...}}, read in one streaming pass: a sync is the
// server's busiest request. The body is checked against the limits, validated as JSON while the
// player's fields are kept (sub-records included, so that they can be checked), and the player
// object's own text is taken from the body unchanged, to be stored as posted.
// A sync that links a sign-in id carries that service's proof beside the record:
// {"player": {...}, "linkProofs": {"facebook": "<proof>", ...}} (service names as in SignInService).
#include <map>
#include <string>
#include <string_view>

#include "JsonLimits.h"
#include "JsonRecord.h"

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

private:
    PlayerEnvelope(JsonRecord topFields, std::string text, std::map<std::string, std::string> proofs)
        : fields(std::move(topFields)), playerText(std::move(text)), linkProofs(std::move(proofs)) {}

    JsonRecord fields;
    std::string playerText;
    std::map<std::string, std::string> linkProofs;
};

}  // namespace delvyn::backend
