/*
 * Holds at most one sign-in proof per service between the making of a link and the sync that
 * delivers it: Offer stores, For selects, Forget removes.
 */
#include "online/LinkProofs.h"

namespace delvyn {

const char* LinkProofs::FieldOf(const std::string& service) {
    if (service == FACEBOOK) return "FBID";
    if (service == PLAY_GAMES) return "PlayGamesID";
    if (service == APPLE) return "AppleUserID";
    return nullptr;
}

void LinkProofs::Offer(const std::string& service, const std::string& userId, const std::string& proof) {
    // Refusing unknown services here means FieldOf cannot return null when For looks up the stored
    // ones.
    if (!FieldOf(service) || userId.empty() || proof.empty()) return;
    offered[service] = Offered{userId, proof};
}

OrderedJson LinkProofs::For(const OrderedJson& player) const {
    OrderedJson proofs = OrderedJson::object();
    if (!player.is_object()) return proofs;
    for (const auto& [service, link] : offered) {
        auto id = player.find(FieldOf(service));
        // With id 77 offered for facebook, a record whose FBID is the string "77" yields the
        // proof; "78", a number or a missing field yields nothing.
        if (id != player.end() && id->is_string() && id->get<std::string>() == link.userId) proofs[service] = link.proof;
    }
    return proofs;
}

void LinkProofs::Forget(const OrderedJson& sent) {
    for (const auto& [service, proof] : sent.items()) {
        auto link = offered.find(service);
        if (link != offered.end() && proof.is_string() && link->second.proof == proof.get<std::string>()) {
            offered.erase(link);
        }
    }
}

}  // namespace delvyn
