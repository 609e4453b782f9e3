#pragma once
// The player record as the server sees it: a JSON object it stores whole and answers with, of which
// it reads only the fields it indexes (PlayerID, LastSync, EndlessHighScore, PlayerName, CardBackID
// and the sign-in ids). Wrong types in those fields are refused.
#include <cstdint>
#include <optional>
#include <string>

#include "AccountStore.h"
#include "JsonRecord.h"
#include "PlayerEnvelope.h"
#include "SignInService.h"

namespace delvyn::backend {

class PlayerRecord {
public:
    // A whole record, which may be changed (registration). `maxSignInIdBytes` bounds FBID,
    // PlayGamesID and AppleUserID.
    PlayerRecord(JsonRecord::Json object, size_t maxSignInIdBytes);
    // A posted record as a login or sync carries it: read-only, stored as its posted text.
    PlayerRecord(const PlayerEnvelope& envelope, size_t maxSignInIdBytes);

    int32_t PlayerID() const { return record.Int("PlayerID"); }
    // The id the record holds for the service; nothing when null or empty.
    std::optional<std::string> SignInId(SignInService service) const;

    // The fields as read: a whole record, or a posted one's top-level fields (sub-records kept empty).
    const JsonRecord::Json& Object() const { return record.Object(); }

    // Only for a whole record.
    void Set(std::string_view key, JsonRecord::Json value) { record.Set(key, std::move(value)); }
    // The record's text: as posted, or as changed.
    std::string Text() const { return postedText.empty() ? record.Dump() : postedText; }

    // The record text and the fields the store keeps beside it; refuses wrong types.
    AccountRecord ToAccountRecord() const;

private:
    JsonRecord record;
    std::string postedText;  // empty for a whole record
    size_t maxSignInIdBytes;
};

}  // namespace delvyn::backend
