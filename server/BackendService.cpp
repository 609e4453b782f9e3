/*
 * Answers the backend's requests from the account store and the content document. Handle wraps
 * Route, which picks one handler by path and method; a handler refuses by throwing RequestError
 * from any depth, and Handle turns that into the response. Handlers that change an account check
 * rate limits, body and credential or proof before they write to it. They fill in `player` by
 * reference as soon as they know it, so the log line can name the account even when the request is
 * refused later.
 */
#include "BackendService.h"

#include <chrono>
#include <cstdio>

#include "Credential.h"
#include "LogLine.h"
#include "PlayerEnvelope.h"
#include "RequestError.h"
#include "ServerMetrics.h"
#include "SignInToken.h"
#include "common/IsoDate.h"

namespace delvyn::backend {
namespace {

using Json = JsonRecord::Json;

constexpr const char* BAD_CREDENTIAL = "The player id or its credential is not valid.";

// The sentence is the whole body, and Handle copies it into the request's log line, so it should
// read well in both places.
BackendResponse Refusal(int status, const std::string& sentence) {
    return BackendResponse{status, sentence, "text/plain; charset=utf-8", {}};
}

// {"player": <record>, "forceUpdate": <flag>}, the answer of a login and a sync.
BackendResponse PlayerAnswer(const std::string& recordJson, bool forceUpdate) {
    std::string body;
    // The wrapping adds at most 31 characters (10 for the opening, 15 for the flag's key, 5 for
    // "false", 1 for the brace), so 40 spare bytes avoid a second allocation. The record is pasted
    // in as it stands and must already be valid JSON.
    body.reserve(recordJson.size() + 40);
    body += "{\"player\":";
    body += recordJson;
    body += ",\"forceUpdate\":";
    body += forceUpdate ? "true" : "false";
    body += '}';
    return BackendResponse{200, std::move(body), "application/json", {}};
}

// Compares parsed values, not text, so spacing and key order do not count: {"a":1,"b":2} equals
// {"b":2, "a":1}. The `false` argument keeps parse from throwing on malformed text.
bool SameRecord(const std::string& storedJson, const std::string& postedJson) {
    return nlohmann::json::parse(storedJson, nullptr, false) == nlohmann::json::parse(postedJson, nullptr, false);
}

}  // namespace

// The parser, limits and validator are built from the members `settings` and `clock`, not from the
// parameter, which has been moved from by then. Members are initialised in the order the header
// declares them, so these three must stay declared after the two they read.
BackendService::BackendService(ServerSettings settingsIn, ContentDocument contentIn, std::unique_ptr<AccountStore> storeIn,
                               Verifiers verifiersIn, const Clock& clockIn, ServerLog& logIn)
    : settings(std::move(settingsIn)),
      content(std::move(contentIn)),
      store(std::move(storeIn)),
      verifiers(std::move(verifiersIn)),
      clock(clockIn),
      log(logIn),
      parser(settings.limits),
      limits(settings, clock),
      validator(clock, settings.maxLastSyncAheadSeconds) {}

BackendResponse BackendService::Handle(const BackendRequest& request) {
    auto started = std::chrono::steady_clock::now();
    // Stays 0 until a handler learns the id; the log line then leaves the player out.
    int32_t player = 0;
    BackendResponse response;
    try {
        response = Route(request, player);
    } catch (const RequestError& refusal) {
        response = Refusal(refusal.Status(), refusal.what());
        // Only refusals that carry a positive waiting time, such as a rate limit's, get the
        // header.
        if (refusal.RetryAfterSeconds() > 0) {
            response.headers.emplace_back("Retry-After", std::to_string(refusal.RetryAfterSeconds()));
        }
    } catch (const std::exception& error) {
        // The cause is written to the log, while the client gets a general sentence without
        // internal details. This line appears even when request logging is off.
        log.Error(LogLine().Add("route", ServerMetrics::RouteOf(request.path)).Add("error", error.what()).Text());
        response = Refusal(500, "The server could not complete the request. Please try again later.");
    }
    if (!log.LogsRequests()) return response;
    double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // One line per request; a refusal's sentence may quote a key from the request, which LogLine
    // keeps on the line and bounded.
    LogLine line;
    line.Add("method", request.method).Add("route", ServerMetrics::RouteOf(request.path)).Add("status", response.status);
    if (player != 0) line.Add("player", player);
    line.Milliseconds("ms", milliseconds).Add("client", request.remoteAddress);
    // A 500 is left out because its body is always the same sentence and its cause already has a
    // log line of its own.
    if (response.status >= 400 && response.status != 500) line.Add("refusal", response.body);
    log.Request(line.Text());
    return response;
}

// Paths must match exactly. A known path with the wrong method gives 405, so a GET of
// "players/sync" is told "Use POST for players/sync."; an unknown path falls out of the loop to
// the 404.
BackendResponse BackendService::Route(const BackendRequest& request, int32_t& player) {
    struct RouteEntry {
        const char* path;
        const char* method;
    };
    static constexpr RouteEntry ROUTES[] = {{"assets", "GET"},
                                            {"players/login", "POST"},
                                            {"players/register", "POST"},
                                            {"players/sync", "POST"},
                                            {"players/highscore/leaderboard", "POST"}};
    for (const auto& route : ROUTES) {
        if (request.path != route.path) continue;
        if (request.method != route.method) {
            throw RequestError(std::string("Use ") + route.method + " for " + route.path + ".", 405);
        }
        if (request.path == "assets") return Assets();
        if (request.path == "players/login") return Login(request, player);
        if (request.path == "players/register") return Register(request, player);
        if (request.path == "players/sync") return Sync(request, player);
        // The leaderboard is what remains after the tests above, so a route added to the table
        // needs its own test before this line or it would be answered as a leaderboard.
        return Leaderboard(request, player);
    }
    throw RequestError("There is no such route.", 404);
}

BackendResponse BackendService::Assets() const { return BackendResponse{200, content.Text(), "application/json", {}}; }

PlayerRecord BackendService::PostedPlayer(const BackendRequest& request) const {
    return PlayerRecord(PlayerEnvelope::Read(request.body, settings.limits), settings.maxSignInIdBytes);
}

// Parses the complete body and moves the player out of it, which gives Register a record whose
// fields NewAccount can set. A "player" that is not an object is refused.
PlayerRecord BackendService::WholePostedPlayer(const BackendRequest& request) const {
    JsonRecord envelope(parser.ParseObject(request.body), "request body");
    Json player = envelope.Release("player");
    if (!player.is_object()) throw RequestError("The request must hold the player record under \"player\".");
    return PlayerRecord(std::move(player), settings.maxSignInIdBytes);
}

// The store is asked by the credential's hash, never by the credential itself. An unknown
// credential and one that belongs to another player get the same sentence, so the answer does not
// tell which it was.
void BackendService::RequireCredentialOf(const BackendRequest& request, int32_t playerID) {
    auto credential = Credential::FromAuthorization(request.authorization);
    if (!credential) throw RequestError("This request needs the player's credential.");
    if (store->CredentialOwner(Credential::Hash(*credential)) != playerID) throw RequestError(BAD_CREDENTIAL);
}

BackendResponse BackendService::Login(const BackendRequest& request, int32_t& player) {
    // Every login counts for its address before its body is read; one through a sign-in service
    // counts as a sign-in too.
    limits.TakeForAddress(LimitedRequest::Login, request.remoteAddress);
    PlayerRecord posted = PostedPlayer(request);
    player = posted.PlayerID();
    // Any id other than 0 must be backed by a credential; 0 means the record has to name a sign-in
    // service instead.
    if (player != 0) return LoginByID(request, player);
    limits.TakeForAddress(LimitedRequest::SignIn, request.remoteAddress);
    return LoginBySignIn(request, posted, player);
}

BackendResponse BackendService::LoginByID(const BackendRequest& request, int32_t playerID) {
    RequireCredentialOf(request, playerID);
    // Counted only after the credential has matched, so requests with a wrong one cannot use up
    // the player's own allowance.
    limits.TakeForAccount(LimitedRequest::Login, playerID);
    auto account = store->FindByID(playerID);
    if (!account) throw RequestError(BAD_CREDENTIAL);
    return PlayerAnswer(account->recordJson, false);
}

// Finds the one sign-in id in the record, has its service's verifier check the proof against that
// id, and only then looks up the linked account. The device gets a fresh credential, so its later
// logins can go by PlayerID.
BackendResponse BackendService::LoginBySignIn(const BackendRequest& request, const PlayerRecord& posted, int32_t& player) {
    std::optional<SignInService> service;
    std::string userID;
    // The loop runs on after the first id so that a record naming two services is refused rather
    // than settled by their order.
    for (SignInService candidate : ALL_SIGN_IN_SERVICES) {
        auto id = posted.SignInId(candidate);
        if (!id) continue;
        if (service) throw RequestError("A login names one sign-in service, not several.");
        service = candidate;
        userID = *id;
    }
    if (!service) throw RequestError("The login names no player.");
    std::string title(SignInServiceTitle(*service));
    auto verifier = verifiers.find(*service);
    // A missing entry and a null verifier both mean the service is not offered here.
    if (verifier == verifiers.end() || !verifier->second) {
        throw RequestError(title + " sign-in is not available on this server.");
    }
    auto proof = Credential::FromAuthorization(request.authorization, SignInToken::MAX_TOKEN_LENGTH);
    // A missing proof becomes an unverified result, so it takes the same way out as a bad one: the
    // reason goes to the log and the client reads the general sentence.
    SignInVerifier::Result check = proof ? TakeOnce(verifier->second->Verify(*proof, userID))
                                         : SignInVerifier::Result{false, "no proof sent"};
    if (!check.verified) {
        log.Info(std::string(SignInServiceName(*service)) + " sign-in refused: " + check.problem);
        throw RequestError("Your " + title + " sign-in could not be verified. Please try again.");
    }
    auto account = store->FindBySignIn(*service, userID);
    if (!account) throw RequestError("No player is linked to this " + title + " account.");
    player = account->playerID;
    // The account's limit can be taken only now, since the request itself did not name the player.
    limits.TakeForAccount(LimitedRequest::SignIn, player);
    std::string credential = Credential::Issue();
    // The store receives only the hash; the credential itself leaves once, in the response header,
    // and cannot be read back later.
    store->AddCredential(account->playerID, Credential::Hash(credential), settings.credentialsPerAccount);
    BackendResponse response = PlayerAnswer(account->recordJson, false);
    response.headers.emplace_back(Credential::CREDENTIAL_HEADER, credential);
    return response;
}

// Later writes win: the posted fields come first, the settings' newPlayer fields replace them, and
// the values set below replace both. Neither a device nor the settings can therefore choose the
// PlayerID, dates or zones of a new account.
AccountRecord BackendService::NewAccount(const PlayerRecord& posted, int32_t playerID) const {
    PlayerRecord record = posted;
    for (const auto& field : settings.newPlayer.items()) record.Set(field.key(), field.value());
    std::string now = IsoDate::Format(clock.UtcNow());
    record.Set("PlayerID", playerID);
    record.Set("CreationDate", now);
    // Never saved by a device: the device's first save is later whatever its clock says. Stamped
    // with the server's clock, every save of a device whose clock is behind would lose to this
    // copy until the device's clock caught up.
    record.Set("LastSync", IsoDate::Format(IsoDate::MIN_VALUE));
    // PlayerZoneID is the position counted from 1, not the content's id: zones 7 and 9 become
    // PlayerZoneID 1 with status 1 and PlayerZoneID 2 with status 0.
    Json zones = Json::array();
    for (size_t i = 0; i < content.Zones().size(); ++i) {
        // The first zone of the first dungeon is open; the game unlocks the rest as they are reached.
        zones.push_back(Json{{"PlayerZoneID", static_cast<int>(i) + 1},
                             {"ZoneID", content.Zones()[i].zoneID},
                             {"PlayerZoneStatus", i == 0 ? 1 : 0},
                             {"Attempts", 0},
                             {"TotalCoinsGained", 0},
                             {"TotalLootGained", 0}});
    }
    record.Set("PlayerZones", std::move(zones));
    return record.ToAccountRecord();
}

// The checks that need no database come first, because UseSignInToken marks the token as used; a
// proof refused by them is not marked. Results that are already unverified pass through with their
// own problem text.
SignInVerifier::Result BackendService::TakeOnce(SignInVerifier::Result check) {
    if (!check.verified) return check;
    // Without an id a second use could not be recognised.
    if (check.tokenId.empty()) return {false, "the proof names no token id"};
    // Measures the token's whole lifetime, not what is left of it. With a limit of 3600, a token
    // issued at 1000 and expiring at 5000 is refused for its 4000 seconds; exactly 3600 passes.
    // The limit also bounds how long a used mark has to be kept.
    if (check.expires - check.issuedAt > settings.maxSignInTokenLifetimeSeconds) {
        return {false, "token lifetime longer than this server accepts"};
    }
    // Whole seconds since the epoch, the unit the token's own times are compared in.
    int64_t now = std::chrono::duration_cast<std::chrono::seconds>(clock.UtcNow().time_since_epoch()).count();
    // Kept past the token's end by the clock skew the tokens allow, for processes whose clocks lag.
    if (!store->UseSignInToken(check.tokenId, check.expires + SignInToken::MAX_CLOCK_SKEW_SECONDS, now)) {
        return {false, "token already used"};
    }
    return check;
}

// Creates an account from a posted record and answers with the record as stored and its first
// credential. The address's registration limit is taken before the body is parsed, so malformed
// requests count too.
BackendResponse BackendService::Register(const BackendRequest& request, int32_t& player) {
    limits.TakeRegistration(request.remoteAddress);
    PlayerRecord posted = WholePostedPlayer(request);
    validator.Check(posted.Object(), PlayerRecordValidator::Origin::Registration);
    posted.ToAccountRecord();  // refuse wrong types before anything is stored
    std::string credential = Credential::Issue();
    std::string recordJson;
    // The new id is known only inside CreateAccount, so the store calls back with it to get the
    // finished record. The callback also keeps the JSON, which makes the answer the same text that
    // was handed over for storing.
    player = store->CreateAccount(
        [&](int32_t playerID) {
            AccountRecord record = NewAccount(posted, playerID);
            recordJson = record.recordJson;
            return record;
        },
        Credential::Hash(credential));
    // The record is the whole body here, without the "player" and "forceUpdate" wrapping of a
    // login or sync.
    BackendResponse response{200, std::move(recordJson), "application/json", {}};
    response.headers.emplace_back(Credential::CREDENTIAL_HEADER, credential);
    return response;
}

// Every service starts as not proven and stays so on any `continue`. A bad proof does not refuse
// the sync; it only leaves that service's flag false, with the reason in the log.
std::array<bool, ALL_SIGN_IN_SERVICES.size()> BackendService::ProvenLinks(const std::map<std::string, std::string>& proofs,
                                                                          const AccountRecord& account) {
    std::array<bool, ALL_SIGN_IN_SERVICES.size()> proven{};
    for (SignInService service : ALL_SIGN_IN_SERVICES) {
        // The enum value is the index into both this array and the account's signInIds, so the
        // values must run from 0 without gaps.
        auto i = static_cast<size_t>(service);
        auto proof = proofs.find(std::string(SignInServiceName(service)));
        // A proof for a service whose id the record does not hold is passed over before TakeOnce,
        // and so is not marked as used.
        if (!account.signInIds[i] || proof == proofs.end()) continue;
        auto verifier = verifiers.find(service);
        if (verifier == verifiers.end() || !verifier->second) continue;
        if (proof->second.size() > SignInToken::MAX_TOKEN_LENGTH) continue;
        // The proof is checked against the id in the posted record, so the record cannot claim one
        // id with a proof made for another.
        SignInVerifier::Result check = TakeOnce(verifier->second->Verify(proof->second, *account.signInIds[i]));
        proven[i] = check.verified;
        if (!check.verified) log.Info(std::string(SignInServiceName(service)) + " link not proven: " + check.problem);
    }
    return proven;
}

// Saves a device's record if it is later than the stored one and tells the device which copy to
// keep. The address's limit comes before the body is read and the account's after the credential
// matches.
BackendResponse BackendService::Sync(const BackendRequest& request, int32_t& player) {
    limits.TakeForAddress(LimitedRequest::Sync, request.remoteAddress);
    PlayerEnvelope envelope = PlayerEnvelope::Read(request.body, settings.limits);
    PlayerRecord posted(envelope, settings.maxSignInIdBytes);
    player = posted.PlayerID();
    // Zero and negative ids are refused here, before the store is asked about the credential.
    if (player <= 0) throw RequestError("The player record has no PlayerID.");
    RequireCredentialOf(request, player);
    limits.TakeForAccount(LimitedRequest::Sync, player);
    validator.Check(posted.Object(), PlayerRecordValidator::Origin::Save, envelope.SubRecordProblem());
    AccountRecord account = posted.ToAccountRecord();
    // A sign-in id is newly linked only with the service's proof that the player owns it. Proofs are
    // taken (marked used) here, after every check that may refuse the sync: a refused sync leaves its
    // proofs good for the device's next try.
    account.signInProven = ProvenLinks(envelope.LinkProofs(), account);
    // If a device posts the same save twice, the second is not newer and `stored` is false, but
    // equal records keep forceUpdate false. Only a differing server copy makes the device replace
    // its own.
    SyncOutcome outcome = store->StoreIfNewer(player, account);
    if (!outcome.found) throw RequestError(BAD_CREDENTIAL);
    if (outcome.stored) return PlayerAnswer(outcome.current.recordJson, false);
    // The server's copy is at least as late: the device takes it, unless it already holds the same.
    return PlayerAnswer(outcome.current.recordJson, !SameRecord(outcome.current.recordJson, account.recordJson));
}

BackendResponse BackendService::Leaderboard(const BackendRequest& request, int32_t& player) {
    JsonRecord body(parser.ParseObject(request.body), "leaderboard request");
    // The id in the body decides whose rank is returned next to the top entries.
    player = body.Int("playerID");
    LeaderboardPage page = store->Leaderboard(player, settings.leaderboardSize);
    Json top = Json::array();
    for (const auto& entry : page.top) {
        top.push_back(Json{
            {"playerID", entry.playerID}, {"name", entry.name}, {"score", entry.score}, {"cardbackID", entry.cardBackID}});
    }
    // "top50" is a fixed key, not a count: the number of entries asked for is the leaderboardSize
    // setting, so a setting of 20 still answers under this name.
    Json answer{{"top50", std::move(top)}, {"currentPlayerRank", page.rank}};
    return BackendResponse{200, answer.dump(), "application/json", {}};
}

}  // namespace delvyn::backend
