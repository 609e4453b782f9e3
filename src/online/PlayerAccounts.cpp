/*
 * Edits the current player's record in place, then has PlayerController save it and send it, in
 * that order. The setters fetch the record anew on each call, after testing that there is one. The
 * offer to link an account is decided here too; its once-only flag lives in the device's settings,
 * not in the player's record.
 */
#include "online/PlayerAccounts.h"

#include <optional>

#include "online/LinkProofs.h"
#include "platform/SignIn.h"
#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

namespace {

// A field that is present but empty counts as no link.
bool IsSet(const std::optional<std::string>& field) { return field && !field->empty(); }

}  // namespace

PlayerAccounts::PlayerAccounts(PlayerController& service, KeyValueStore& store) : players(service), settings(store) {}

PlayerAccounts& PlayerAccounts::Instance() { return delvyn::Instance<PlayerAccounts>(); }

void PlayerAccounts::SaveAndSend() {
    players.UpdateLocalPlayer();
    players.UpdateServerPlayer();
}

void PlayerAccounts::UpdateFBID(const std::string& fbid) {
    if (!players.HasCurrentPlayer()) return;
    players.GetCurrentPlayer()->FBID = fbid;
    SaveAndSend();
}

void PlayerAccounts::UpdateEmail(const std::string& email) {
    if (!players.HasCurrentPlayer()) return;
    players.GetCurrentPlayer()->Email = email;
    SaveAndSend();
}

void PlayerAccounts::UpdatePlayGamesID(const std::string& pgID) {
    if (!players.HasCurrentPlayer()) return;
    players.GetCurrentPlayer()->PlayGamesID = pgID;
    SaveAndSend();
}

void PlayerAccounts::UpdateAppleUserID(const std::string& auid) {
    if (!players.HasCurrentPlayer()) return;
    players.GetCurrentPlayer()->AppleUserID = auid;
    SaveAndSend();
}

void PlayerAccounts::UpdateGameCenterID(const std::string& gcID) {
    if (!players.HasCurrentPlayer()) return;
    players.GetCurrentPlayer()->GameCenterID = gcID;
    SaveAndSend();
}

void PlayerAccounts::UpdateAccountID(const std::string& id, bool isAndroid) {
    if (!players.HasCurrentPlayer()) return;
    Player& player = *players.GetCurrentPlayer();
    std::optional<std::string>& field = isAndroid ? player.PlayGamesID : player.GameCenterID;
    // An unset field differs from every string, so a first id is always stored.
    if (field != id) field = id;
    // Offered before SaveAndSend, so that the proof is waiting when the record goes out.
    if (isAndroid) OfferPlayGamesProof(id);
    SaveAndSend();
}

void PlayerAccounts::UpdateAccountName(const std::string& name) {
    if (!players.HasCurrentPlayer()) return;
    Player& player = *players.GetCurrentPlayer();
    if (player.PlayerName == name) return;
    player.PlayerName = name;
    SaveAndSend();
}

void PlayerAccounts::OfferPlayGamesProof(const std::string& pgID) {
    if (!linkProofs || !playGamesSignIn || !playGamesSignIn->IsAuthenticated()) return;
    SignInIdentity user = playGamesSignIn->LocalUser();
    // The proof belongs to the signed-in user, so the id of another account gets none.
    if (user.userId == pgID) linkProofs->Offer(LinkProofs::PLAY_GAMES, user.userId, user.proof);
}

bool PlayerAccounts::ShouldShowSyncPopup() {
    if (!players.HasCurrentPlayer()) return false;
    const Player& player = *players.GetCurrentPlayer();
    if (IsSet(player.FBID) || IsSet(player.PlayGamesID) || IsSet(player.GameCenterID)) return false;
    if (settings.GetInt(HAS_ASKED_TO_SYNC) != 0) return false;
    if (player.Level < SYNC_OFFER_LEVEL) return false;
    // Marked only after every other test has passed: a player at level 7 gets false and leaves the
    // flag unset, so the offer can still come at level 8.
    settings.SetInt(HAS_ASKED_TO_SYNC, 1);
    return true;
}

}  // namespace delvyn
