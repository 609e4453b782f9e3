/*
 * Turns each backend operation into an HTTP request and its response into a callback. An operation
 * builds the request with Post or Get, login and sync add an authorization header when they have
 * one, and Send passes it on with a handler that classifies the response and parses the body only
 * on success. Login and sync share ReadPlayerAnswer; login and registration store a handed-out
 * credential before they call back. The handlers capture this, which relies on Send running them
 * only while the alive token still points at a server.
 */
#include "online/Server.h"

#include <utility>

#include "common/DebugLog.h"
#include "profile/PlayerRecordReader.h"
#include "platform/World.h"

namespace delvyn {

Server::Server(HttpClient& client, CredentialStore& store, std::string baseUrl)
    : http(client), credentials(store), db(std::move(baseUrl)), alive(std::make_shared<Server*>(this)) {
    // Paths are appended without a separator, so a base ending in "api" becomes "api/" and gives
    // "api/assets". An empty base stays empty and the URL is then the bare path.
    if (!db.empty() && db.back() != '/') db += '/';
}

// Dropping the token is not enough: a handler that destroys the server from inside its callback
// still holds a locked copy, so another answer delivered before it returns could lock the token
// too. The null stops that answer.
Server::~Server() { *alive = nullptr; }

Server& Server::Instance() { return delvyn::Instance<Server>(); }

// ---------------------------------------------------------------- builders

HttpRequest Server::Post(const std::string& urlExt, const Dict& dict) const {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = db + urlExt;
    // Compact UTF-8 without a byte-order mark; text that is not UTF-8 is replaced, never thrown over.
    request.body = ToJsonText(dict);
    return request;
}

HttpRequest Server::Get(const std::string& urlExt) const {
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = db + urlExt;
    return request;
}

Server::Dict Server::PlayerDict(const Player& player) { return Dict{{"player", WriteRecord(player)}}; }

// The two refusal statuses are tested first, so a 400 stays a refusal even when the client also
// sets httpError. 404 and 503 fall through to failed, as does a status of 0 or below; 200 with no
// error flag succeeds.
Server::AnswerClass Server::Classify(const HttpResponse& response) {
    if (response.status == 400 || response.status == 500) return AnswerClass::Refused;
    if (response.networkError || response.httpError || response.status >= 400 || response.status <= 0) {
        return AnswerClass::Failed;
    }
    return AnswerClass::Succeeded;
}

// Gives both values or neither. The flag is cleared up front and raised only when both keys are
// there, forceUpdate is a boolean and the player itself does not read; broken JSON or a missing
// key leaves it false. PlayerLogin picks its error text by that difference.
std::optional<std::pair<Player, bool>> Server::ReadPlayerAnswer(const std::string& body, bool* recordUnreadable) {
    if (recordUnreadable) *recordUnreadable = false;
    std::optional<Json> answer = ParseJson(body);
    if (!answer || !answer->is_object()) return std::nullopt;
    auto player = answer->find("player");
    auto force = answer->find("forceUpdate");
    if (player == answer->end() || force == answer->end() || !force->is_boolean()) return std::nullopt;
    // The record is read from its JSON text, so a nested object and a string holding the same
    // JSON give the same player.
    std::string text;
    if (player->is_string()) {
        text = player->get<std::string>();
    } else if (player->is_object()) {
        text = ToJsonText(*player);
    } else {
        if (recordUnreadable) *recordUnreadable = true;
        AddToLog("PLAYER IN ANSWER COULD NOT BE READ: not an object");
        return std::nullopt;
    }
    std::optional<Player> record = PlayerRecordReader::Read(text, "PLAYER IN ANSWER");
    if (!record) {
        if (recordUnreadable) *recordUnreadable = true;
        return std::nullopt;
    }
    return std::make_pair(std::move(*record), force->get<bool>());
}

// ---------------------------------------------------------------- operations

void Server::GetAssets(Callback returnDict) {
    Send(Get(ASSETS_PATH), [this, done = std::move(returnDict)](const HttpResponse& response) {
        if (Classify(response) != AnswerClass::Succeeded) {
            LogProblem(ASSETS_PATH, response);
            done(std::nullopt);
            return;
        }
        std::optional<Json> document = ParseJson(response.body);
        // Text such as [1] parses but is no map, so the caller gets none just as for a failed
        // request.
        if (!document || !document->is_object()) {
            AddToLog("ASSETS ANSWER IS NOT A JSON OBJECT");
            done(std::nullopt);
            return;
        }
        done(std::move(document));
    });
}

void Server::PlayerLogin(const Dict& dict, ReturnPlayer returnPlayer, const std::string& signInProof) {
    HttpRequest request = Post(LOGIN_PATH, dict);
    // Proof and stored credential travel in the same header, so a request carries one of them at
    // most: a non-empty proof wins, otherwise the credential is looked up by the PlayerID in the
    // dict.
    if (!signInProof.empty()) {
        request.headerName = AUTHORIZATION_HEADER;
        request.headerValue = "Bearer " + signInProof;
    } else {
        AuthorizeAsPlayer(request, dict);
    }
    Send(std::move(request), [this, done = std::move(returnPlayer)](const HttpResponse& response) {
        switch (Classify(response)) {
            case AnswerClass::Refused:
                LogProblem(LOGIN_PATH, response);
                // The refusal body may be empty, so a caller has to recognise success by the
                // player being present, not by an empty error.
                done(std::nullopt, false, response.body);
                return;
            case AnswerClass::Failed:
                LogProblem(LOGIN_PATH, response);
                done(std::nullopt, false, LOGIN_NETWORK_ERROR);
                return;
            case AnswerClass::Succeeded: break;
        }
        bool recordUnreadable = false;
        auto answer = ReadPlayerAnswer(response.body, &recordUnreadable);
        if (!answer) {
            AddToLog("LOGIN ANSWER NOT READABLE");
            done(std::nullopt, false, recordUnreadable ? RECORD_UNREADABLE_ERROR : LOGIN_NETWORK_ERROR);
            return;
        }
        // Filed under the PlayerID of the answer, because a sign-in login need not have known it
        // when asking. This has to come before the next line, which moves the record away.
        KeepCredential(response, answer->first.PlayerID);
        done(std::move(answer->first), answer->second, "");
    });
}

void Server::RegisterPlayer(const Dict& dict, ReturnRegistration returnDict) {
    Send(Post(REGISTER_PATH, dict), [this, done = std::move(returnDict)](const HttpResponse& response) {
        RegisterPlayerAnswer answer;
        switch (Classify(response)) {
            case AnswerClass::Refused:
                LogProblem(REGISTER_PATH, response);
                answer.usernameTaken = true;
                done(answer);
                return;
            case AnswerClass::Failed:
                LogProblem(REGISTER_PATH, response);
                answer.error = REGISTER_NETWORK_ERROR;
                done(answer);
                return;
            case AnswerClass::Succeeded: break;
        }
        // Here the whole body is the player record, with no "player" or "forceUpdate" around it,
        // so ReadPlayerAnswer does not fit.
        std::optional<Player> player = PlayerRecordReader::Read(response.body, "REGISTRATION ANSWER");
        // An account without a PlayerID is no account: the device could never log in with it.
        if (!player || player->PlayerID <= 0) {
            AddToLog("REGISTRATION ANSWER NOT READABLE");
            answer.error = REGISTER_NETWORK_ERROR;
            done(answer);
            return;
        }
        KeepCredential(response, player->PlayerID);
        answer.usernameTaken = false;
        answer.player = std::move(*player);
        done(answer);
    });
}

void Server::SyncPlayer(const Dict& dict, SyncAnswer returnPlayer) {
    OrderedJson proofs = OrderedJson::object();
    auto player = dict.find("player");
    // Without a proof source, or without a player in the dict, proofs stays an empty object and
    // the body goes out as given.
    if (linkProofs && player != dict.end()) proofs = linkProofs->For(*player);
    HttpRequest request;
    if (proofs.empty()) {
        request = Post(SYNC_PATH, dict);
    } else {
        // The caller's dict is const, so the proofs are added to a copy, next to the keys it
        // already has.
        Dict withProofs = dict;
        withProofs[LinkProofs::KEY] = proofs;
        request = Post(SYNC_PATH, withProofs);
    }
    AuthorizeAsPlayer(request, dict);
    // The handler keeps its own copy of proofs, so Forget is given exactly the set that was sent;
    // a link made while the request was under way is not in it.
    Send(std::move(request), [this, proofs, done = std::move(returnPlayer)](const HttpResponse& response) {
        if (Classify(response) != AnswerClass::Succeeded) {
            LogProblem(SYNC_PATH, response);
            return;
        }
        // The backend has seen the proofs; a failed send keeps them for the next one.
        if (linkProofs && !proofs.empty()) linkProofs->Forget(proofs);
        // Reading comes after the proofs are forgotten, so an unreadable body does not cause them
        // to be sent again.
        auto answer = ReadPlayerAnswer(response.body);
        if (!answer) {
            AddToLog("SYNC ANSWER NOT READABLE");
            return;
        }
        // Sync accepts an empty callback; the other operations call theirs unchecked and need a
        // real one.
        if (done) done(answer->first, answer->second);
    });
}

void Server::GetEndlessLeaderboard(const Dict& dict, ReturnDict returnDict) {
    Send(Post(LEADERBOARD_PATH, dict), [this, done = std::move(returnDict)](const HttpResponse& response) {
        std::optional<Json> answer;
        if (Classify(response) == AnswerClass::Succeeded) {
            answer = ParseJson(response.body);
            if (answer && !answer->is_object()) answer.reset();
            if (!answer) AddToLog("LEADERBOARD ANSWER IS NOT A JSON OBJECT");
        } else {
            LogProblem(LEADERBOARD_PATH, response);
        }
        // One place covers refused, failed and unreadable answers alike. The message comes first,
        // and the callback follows whether or not there is an answer.
        if (!answer && showMessage) showMessage(LEADERBOARD_ERROR);
        done(std::move(answer));
    });
}

void Server::SendPlayer(const Player& player, SyncAnswer onAnswer) { SyncPlayer(PlayerDict(player), std::move(onAnswer)); }

// ---------------------------------------------------------------- plumbing

void Server::Send(HttpRequest request, Handler handler) {
    // A weak reference, so a pending request does not keep the token alive. Once the server is
    // gone the lock fails and the handler, whose captured this would dangle, is not run.
    std::weak_ptr<Server*> self = alive;
    http.Send(std::move(request), [self, handler = std::move(handler)](const HttpResponse& response) {
        std::shared_ptr<Server*> server = self.lock();
        if (server && *server && handler) handler(response);
    });
}

// Each early return leaves the request without the header, and it is still sent that way. This
// happens when the dict has no player object, when PlayerID is missing or not an integer (the
// string "7" does not count), and when no credential is stored for the account.
void Server::AuthorizeAsPlayer(HttpRequest& request, const Dict& dict) const {
    auto player = dict.find("player");
    if (player == dict.end() || !player->is_object()) return;
    auto id = player->find("PlayerID");
    if (id == player->end() || !id->is_number_integer()) return;
    std::optional<std::string> credential = credentials.For(static_cast<int>(id->get<long long>()));
    if (!credential) return;
    request.headerName = AUTHORIZATION_HEADER;
    request.headerValue = "Bearer " + *credential;
}

void Server::KeepCredential(const HttpResponse& response, int playerID) {
    auto header = response.headers.find(CREDENTIAL_HEADER);
    // An answer without the header changes nothing, so a credential kept earlier stays in use.
    if (header == response.headers.end()) return;
    credentials.Keep(playerID, header->second);
}

void Server::LogProblem(const std::string& path, const HttpResponse& response) const {
    // Status and transport error only: bodies may echo what was sent.
    if (Classify(response) == AnswerClass::Refused) {
        AddToLog("REQUEST " + path + " REFUSED: STATUS " + std::to_string(response.status));
    } else if (response.status > 0) {
        // Also reached with a status below 400 when the client set an error flag, so "FAILED:
        // STATUS 200" is a possible line.
        AddToLog("REQUEST " + path + " FAILED: STATUS " + std::to_string(response.status));
    } else {
        AddToLog("REQUEST " + path + " FAILED: " + (response.error.empty() ? "NO ANSWER" : response.error));
    }
}

}  // namespace delvyn
