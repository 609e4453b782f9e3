#pragma once
// The sign-in services' proofs of links just made, kept until the backend has seen them. The
// backend links a sign-in id to an account only with the service's proof that the player owns it
// (otherwise anyone could claim another player's Facebook id), so a sync whose record holds a newly
// linked id carries that proof beside the record: {"player": {...}, "linkProofs": {"facebook": ...}}.
// Memory only: a proof is never stored or logged. A World service, handed to Server.
#include <map>
#include <string>

#include "platform/Json.h"

namespace delvyn {

class LinkProofs {
public:
    static constexpr const char* KEY = "linkProofs";
    // The services as the backend names them.
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* PLAY_GAMES = "playgames";
    static constexpr const char* APPLE = "apple";

    // Keeps `proof` that the player owns `userId` of `service`; replaces an older one. Nothing
    // is kept without a proof.
    void Offer(const std::string& service, const std::string& userId, const std::string& proof);
    // The proofs for the offered ids that `player` (a record's JSON) holds, by service; an empty
    // object when there are none.
    OrderedJson For(const OrderedJson& player) const;
    // Forgets the proofs of `sent` (what For gave) once the backend answered the sync that carried
    // them; a proof offered since then stays.
    void Forget(const OrderedJson& sent);
    bool Empty() const { return offered.empty(); }

private:
    struct Offered {
        std::string userId;
        std::string proof;
    };

    // The record field that holds each service's id.
    static const char* FieldOf(const std::string& service);

    std::map<std::string, Offered> offered;
};

}  // namespace delvyn
