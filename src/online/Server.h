#pragma once
// The game's only client of its backend. Five operations, each one HTTP request answered with JSON
// text: the content document ("assets", GET), login, registration, synchronisation of the player
// record and the endless leaderboard (POST, a JSON object as body). A World service
// (Server::Instance()); it keeps nothing between requests but its base URL.
//
// Every finished request falls into one answer class, tested in this order:
//   refused    the status is 400 or 500;
//   failed     no answer (connection error) or any other status from 400 up;
//   succeeded  everything else; only then is the body read.
// A succeeded answer whose body cannot be read as the operation expects counts as failed.
//
// Credentials: logins and syncs by PlayerID carry the account's credential (CredentialStore) as
// "Authorization: Bearer ..."; a login through a sign-in service carries that service's proof the
// same way. An answer that hands out a credential (registration, a sign-in login) has it kept for
// the account it names before the caller hears of the answer. Neither is ever logged. A sync whose
// record holds a sign-in id linked moments ago carries that service's proof too (LinkProofs).
//
// Callbacks run on the main thread, in the frame the request finished, and never after this
// service is gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/AssetsSource.h"
#include "online/CredentialStore.h"
#include "online/LinkProofs.h"
#include "online/RegisterPlayerAnswer.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "profile/Player.h"
#include "profile/ProfileSender.h"

namespace delvyn {

class Server : public AssetsSource, public ProfileSender {
public:
    static constexpr const char* ASSETS_PATH = "assets";
    static constexpr const char* LOGIN_PATH = "players/login";
    static constexpr const char* REGISTER_PATH = "players/register";
    static constexpr const char* SYNC_PATH = "players/sync";
    static constexpr const char* LEADERBOARD_PATH = "players/highscore/leaderboard";
    static constexpr const char* LOGIN_NETWORK_ERROR = "NETWORK ERROR";
    // A login answer that came through but holds a player record this game cannot read.
    static constexpr const char* RECORD_UNREADABLE_ERROR = "Your saved game on the server could not be read.";
    static constexpr const char* REGISTER_NETWORK_ERROR = "Network error";
    static constexpr const char* LEADERBOARD_ERROR = "UNABLE TO GET LEADERBOARD.\n PLEASE CHECK INTERNET CONNECTION.";
    // The answer header that hands out a credential (response header names arrive lower-cased).
    static constexpr const char* CREDENTIAL_HEADER = "delvyn-credential";
    static constexpr const char* AUTHORIZATION_HEADER = "Authorization";

    enum class AnswerClass { Refused, Failed, Succeeded };

    // A request body: string keys to values.
    using Dict = OrderedJson;
    using ReturnPlayer = std::function<void(std::optional<Player> player, bool forceUpdate, const std::string& error)>;
    using ReturnRegistration = std::function<void(const RegisterPlayerAnswer& answer)>;
    using ReturnDict = std::function<void(std::optional<Json> dict)>;
    using ShowMessage = std::function<void(const std::string& text)>;

    // `db` is the base URL; a missing final "/" is added.
    Server(HttpClient& http, CredentialStore& credentials, std::string db);
    ~Server() override;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    static Server& Instance();

    // The message popup, for the one text this client shows itself (the leaderboard's).
    void SetMessageHandler(ShowMessage handler) { showMessage = std::move(handler); }
    // The proofs of new links, sent with the syncs that carry their ids; none: syncs carry no proofs.
    void SetLinkProofs(LinkProofs* proofs) { linkProofs = proofs; }
    LinkProofs* GetLinkProofs() const { return linkProofs; }
    const std::string& BaseUrl() const { return db; }

    // The content document as a map, or none when refused, failed or not a JSON object.
    void GetAssets(Callback returnDict) override;
    // dict = {"player": a default record with one identifier set}. `signInProof` is the sign-in
    // service's proof for a login through that service; empty for a login by PlayerID.
    // Succeeded: (player, forceUpdate, ""); refused: (none, false, the body as it came);
    // failed: (none, false, "NETWORK ERROR"); succeeded with a record that cannot be read even
    // after repairs: (none, false, RECORD_UNREADABLE_ERROR).
    void PlayerLogin(const Dict& dict, ReturnPlayer returnPlayer, const std::string& signInProof = "");
    // dict = {"player": a default record}. See RegisterPlayerAnswer for the three outcomes.
    void RegisterPlayer(const Dict& dict, ReturnRegistration returnDict);
    // dict = {"player": the saved record}. Only a succeeded, readable answer calls back.
    void SyncPlayer(const Dict& dict, SyncAnswer returnPlayer);
    // dict = {"playerID": n}. Succeeded: the answer map ("top50", "currentPlayerRank"). Refused or
    // failed: the message popup shows LEADERBOARD_ERROR, then none.
    void GetEndlessLeaderboard(const Dict& dict, ReturnDict returnDict);

    // The player service's sends: SyncPlayer with the record as "player".
    void SendPlayer(const Player& player, SyncAnswer onAnswer) override;

    // Request builders: base URL + urlExt; a POST carries the dict as compact UTF-8 JSON.
    HttpRequest Post(const std::string& urlExt, const Dict& dict) const;
    HttpRequest Get(const std::string& urlExt) const;

    static AnswerClass Classify(const HttpResponse& response);
    // {"player": record}
    static Dict PlayerDict(const Player& player);
    // The "player" (a nested object, or a string holding one) and "forceUpdate" (a JSON boolean)
    // of a login or sync answer; none when the body does not hold both, and then `recordUnreadable`
    // (when given) tells whether it was the record that could not be read. Fields of the record that
    // do not read are put back to their starting values (PlayerRecordReader).
    static std::optional<std::pair<Player, bool>> ReadPlayerAnswer(const std::string& body,
                                                                   bool* recordUnreadable = nullptr);

private:
    using Handler = std::function<void(const HttpResponse&)>;

    void Send(HttpRequest request, Handler handler);
    // Adds the credential of the dict's player, when the device has one.
    void AuthorizeAsPlayer(HttpRequest& request, const Dict& dict) const;
    // Keeps a credential the answer hands out for `playerID`.
    void KeepCredential(const HttpResponse& response, int playerID);
    void LogProblem(const std::string& path, const HttpResponse& response) const;

    HttpClient& http;
    CredentialStore& credentials;
    std::string db;
    ShowMessage showMessage;
    LinkProofs* linkProofs = nullptr;
    // Lets an answer that arrives after this client is gone do nothing.
    std::shared_ptr<Server*> alive;
};

}  // namespace delvyn
