/*
 * Keeps a player's fields in a JsonRecord and turns them into an AccountRecord for the store.
 * Fields taken from an envelope have emptied sub-records, so the posted text is kept beside them
 * and Text returns that; dumping the fields would lose the nested data.
 */
#include "PlayerRecord.h"

namespace delvyn::backend {

PlayerRecord::PlayerRecord(JsonRecord::Json object, size_t maxIdBytes)
    : record(std::move(object), "player record"), maxSignInIdBytes(maxIdBytes) {}

PlayerRecord::PlayerRecord(const PlayerEnvelope& envelope, size_t maxIdBytes)
    : record(envelope.Fields()), postedText(envelope.PlayerText()), maxSignInIdBytes(maxIdBytes) {}

std::optional<std::string> PlayerRecord::SignInId(SignInService service) const {
    // An over-long id is refused before the test for an empty one, which counts as none.
    auto id = record.String(SignInServiceField(service), maxSignInIdBytes);
    if (id && id->empty()) return std::nullopt;
    return id;
}

AccountRecord PlayerRecord::ToAccountRecord() const {
    AccountRecord account;
    PlayerID();  // refused here too when it is not a whole number, whoever reads it
    account.lastSync = record.Instant("LastSync");
    account.highScore = record.Int("EndlessHighScore");
    account.playerName = record.String("PlayerName").value_or("");
    account.cardBackID = record.Int("CardBackID");
    for (SignInService service : ALL_SIGN_IN_SERVICES) {
        account.signInIds[static_cast<size_t>(service)] = SignInId(service);
    }
    account.recordJson = Text();
    return account;
}

}  // namespace delvyn::backend
