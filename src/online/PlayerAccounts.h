#pragma once
// The player service's account setters: the sign-in links (Facebook, Google Play Games, Sign in
// with Apple, Game Center), the e-mail Facebook gave, the display name, and whether to offer
// linking. Each setter changes the current record through PlayerController, saves it on the device
// and sends it (except where a rule below says otherwise); without a current player it does
// nothing. A World service (PlayerAccounts::Instance()).
#include <string>

#include "platform/Settings.h"

namespace delvyn {

class LinkProofs;
class PlayerController;
class PlayGamesSignIn;

class PlayerAccounts {
public:
    static constexpr const char* HAS_ASKED_TO_SYNC = "HAS_ASKED_TO_SYNC";
    static constexpr int SYNC_OFFER_LEVEL = 8;

    PlayerAccounts(PlayerController& players, KeyValueStore& settings);

    static PlayerAccounts& Instance();

    // Where UpdateAccountID finds the signed-in Play Games user's proof of an adopted id, so that
    // the backend links it (as it links one through the link offer).
    void SetPlayGamesProofs(LinkProofs* proofs, PlayGamesSignIn* playGames) {
        linkProofs = proofs;
        playGamesSignIn = playGames;
    }

    void UpdateFBID(const std::string& fbid);
    void UpdateEmail(const std::string& email);
    void UpdatePlayGamesID(const std::string& pgID);
    void UpdateAppleUserID(const std::string& auid);
    void UpdateGameCenterID(const std::string& gcID);
    // PlayGamesID when isAndroid, else GameCenterID; set only when it differs, saved and sent always.
    void UpdateAccountID(const std::string& id, bool isAndroid);
    // Only a different name is stored, saved and sent.
    void UpdateAccountName(const std::string& name);
    // True at most once per installation: a player of level 8 or more without a Facebook, Play
    // Games or Game Center link, when the offer was not made before (the offer is then marked made).
    bool ShouldShowSyncPopup();

private:
    void SaveAndSend();

    void OfferPlayGamesProof(const std::string& pgID);

    PlayerController& players;
    KeyValueStore& settings;
    LinkProofs* linkProofs = nullptr;
    PlayGamesSignIn* playGamesSignIn = nullptr;
};

}  // namespace delvyn
