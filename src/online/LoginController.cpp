/*
 * Decides how the game gets a current player and brings each route to the same end. LoginLogic
 * picks between logging in by stored id, offering a fresh start and asking the new-player
 * question. The stored-id login, a successful service login and a successful registration meet in
 * SetupAndMoveToTown, which either opens the town or falls into NoPlayerToSetUp. Answers arrive
 * through callbacks wrapped by Guarded. The Sync methods stand apart: they update the current
 * account through PlayerAccounts and never reach SetupAndMoveToTown.
 */
#include "online/LoginController.h"

#include <algorithm>

#include "common/DebugLog.h"
#include "online/CredentialStore.h"
#include "online/GenericErrorController.h"
#include "online/NewLandingPageController.h"
#include "online/PlayerAccounts.h"
#include "online/ReturningPlayerPopupController.h"
#include "online/StartupNotice.h"
#include "online/Server.h"
#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

LoginController::LoginController(Server& backend, PlayerController& service, PlayerAccounts& playerAccounts,
                                 KeyValueStore& store, SignInServices services, Screens views, DeviceMemory memory)
    : server(backend),
      players(service),
      accounts(playerAccounts),
      settings(store),
      signIn(services),
      screens(std::move(views)),
      device(memory),
      alive(std::make_shared<LoginController*>(this)) {}

// Callbacks hold only a weak reference to this slot, but one may have it locked at this moment.
// Clearing the pointer makes such a callback read null even while the slot itself still exists.
LoginController::~LoginController() { *alive = nullptr; }

LoginController& LoginController::Instance() { return delvyn::Instance<LoginController>(); }

// The type_identity_t keeps Args out of deduction, so each caller spells out the answer's
// parameter types and its lambda converts to the matching std::function. The weak pointer does not
// prolong the controller's life, and the check is made once, just before the callback starts.
template <class... Args>
std::function<void(Args...)> LoginController::Guarded(std::type_identity_t<std::function<void(Args...)>> callback) {
    std::weak_ptr<LoginController*> self = alive;
    return [self, callback = std::move(callback)](Args... args) {
        std::shared_ptr<LoginController*> controller = self.lock();
        if (controller && *controller) callback(std::forward<Args>(args)...);
    };
}

const std::vector<std::string>& LoginController::FacebookReadPermissions() {
    static const std::vector<std::string> permissions = {"public_profile", "email"};
    return permissions;
}

void LoginController::ChangeLoadText(const std::string& text) {
    if (screens.landing) screens.landing->ChangeLoadText(text);
}

// ---------------------------------------------------------------- choosing the flow

void LoginController::LoginLogic() {
    // The keyring is mended before RememberedPlayer reads it, and on every pass through here, even
    // when the settings still hold an id.
    if (device.credentials) device.credentials->Mend();
    if (settings.GetInt(PLAYER_ID) == 0 && device.credentials) {
        // The settings were lost but the account was not: carry on with it.
        if (std::optional<int> remembered = device.credentials->RememberedPlayer()) {
            AddToLog("PLAYER ID RESTORED FROM THE ACCOUNT KEYRING");
            // With 0 stored and 42 remembered, 42 is written back here, so the test below succeeds
            // and LoginPlayer, which takes the id from the settings, posts 42. With nothing
            // remembered the id stays 0 and no login is tried.
            settings.SetInt(PLAYER_ID, *remembered);
        }
    }
    // A known id wins over reported storage losses; SetupAndMoveToTown tells of those once the
    // player is set up.
    if (settings.GetInt(PLAYER_ID) != 0) {
        LoginPlayer();
    } else if (device.storage.AnythingLost()) {
        // This device held a player: asking whether they are new would hide that a game was lost.
        OfferFreshStart(StartupNotice::NothingLeft(device.storage));
    } else {
        ShowNewPlayerQuestionPopup();
    }
}

void LoginController::OfferFreshStart(const std::string& question) {
    AskNewOrReturning(question, "NO CONFIRMATION POPUP FOR THE FRESH-START QUESTION");
}

void LoginController::ShowNewPlayerQuestionPopup() {
    AskNewOrReturning(NEW_PLAYER_QUESTION, "NO CONFIRMATION POPUP FOR THE NEW-PLAYER QUESTION");
}

// Yes registers a new player; no opens the sign-in choice for one who already has an account.
void LoginController::AskNewOrReturning(const std::string& question, const char* missingPopupLine) {
    auto yes = Guarded<>([this] {
        // A sign-in choice that is still open is closed before registration starts, so that no
        // service login can be launched from it beside the registration.
        if (screens.returningPlayer && screens.returningPlayer->IsShowing()) screens.returningPlayer->Close();
        RegisterPlayer();
    });
    auto no = Guarded<>([this] {
        if (screens.returningPlayer) screens.returningPlayer->Show();
    });
    // An empty std::function throws when called, so without a confirmation popup the question is
    // only logged and no flow starts.
    if (screens.ask) {
        screens.ask(question, yes, no);
    } else {
        AddToLog(missingPopupLine);
    }
}

// ---------------------------------------------------------------- a known device

void LoginController::LoginPlayer() {
    ChangeLoadText(LOGGING_IN_TEXT);
    Player posted;
    posted.PlayerID = settings.GetInt(PLAYER_ID);
    // Whatever the answer, the device's own record is there to fall back on.
    server.PlayerLogin(Server::PlayerDict(posted),
                       Guarded<std::optional<Player>, bool, const std::string&>(
                           [this](std::optional<Player> player, bool forceUpdate, const std::string& error) {
                               SetupAndMoveToTown(std::move(player), forceUpdate, error, true);
                           }));
}

// The login's answer goes to SetupPlayer even when it is empty, and success is judged afterwards
// by HasCurrentPlayer alone, so a failed login can still lead to the town. For that reason
// `loginError` counts only when no player results.
void LoginController::SetupAndMoveToTown(std::optional<Player> player, bool forceUpdate, const std::string& loginError,
                                         bool tellLosses) {
    players.SetupPlayer(std::move(player), forceUpdate);
    if (!players.HasCurrentPlayer()) {
        NoPlayerToSetUp(loginError);
        return;
    }
    if (tellLosses && screens.messages) {
        // AfterSetup is given the report of the setup just done, so this has to stay below
        // SetupPlayer. An empty result shows nothing, and either way the move to the town follows
        // without waiting for the message to be closed.
        if (auto notice = StartupNotice::AfterSetup(device.storage, players.LastSetup())) {
            AddToLog("TOLD THE PLAYER: " + *notice);
            screens.messages->Show(*notice);
        }
    }
    if (screens.landing) screens.landing->MoveToTown();
}

// Splits on the login error. A network error only changes the landing text and asks nothing,
// because a fresh start could abandon a game the backend still holds. Any other error, an empty
// one included, leads to the fresh-start question.
void LoginController::NoPlayerToSetUp(const std::string& loginError) {
    // Neither the backend nor the device has a record: there is no one to take to the town.
    AddToLog("NO PLAYER TO SET UP");
    const ProfileSetupReport& setup = players.LastSetup();
    if (loginError == Server::LOGIN_NETWORK_ERROR) {
        // The game is very likely safe on the backend: say so, and what to do to get it back.
        ChangeLoadText(StartupNotice::Unreachable(device.storage, setup).value_or(NO_ACCOUNT_ON_DEVICE_TEXT));
        return;
    }
    // The backend answered and had nothing to give back: waiting will not help.
    const std::string serverText = loginError == Server::RECORD_UNREADABLE_ERROR ? loginError : "";
    const std::string question = StartupNotice::StartOver(device.storage, setup, serverText);
    AddToLog("OFFERING A FRESH START: " + question);
    OfferFreshStart(question);
}

// ---------------------------------------------------------------- a new device

void LoginController::LoginWithFacebook() {
    FacebookLogin* facebook = signIn.facebook;
    if (!facebook) {
        ServiceLoginFailed(Server::LOGIN_NETWORK_ERROR);
        return;
    }
    facebook->LogInWithReadPermissions(FacebookReadPermissions(), Guarded<>([this, facebook] {
                                           // The callback carries no result, so the service itself
                                           // is asked. Not being logged in leads back to the
                                           // sign-in choice without a message, unlike a missing
                                           // service, which shows one.
                                           if (!facebook->IsLoggedIn()) {
                                               if (screens.returningPlayer) screens.returningPlayer->Show();
                                               return;
                                           }
                                           ChangeLoadText(FINDING_ACCOUNT_TEXT);
                                           SignInIdentity token = facebook->AccessToken();
                                           Player posted;
                                           posted.FBID = token.userId;
                                           PostServiceLogin(posted, token.proof);
                                       }));
}

void LoginController::LoginWithGooglePlay() {
    PlayGamesSignIn* playGames = signIn.playGames;
    ChangeLoadText(FINDING_ACCOUNT_TEXT);
    if (!playGames) {
        ServiceLoginFailed(PLAY_GAMES_LOGIN_ERROR);
        return;
    }
    playGames->Authenticate(Guarded<bool>([this, playGames](bool success) {
        if (!success) {
            ServiceLoginFailed(PLAY_GAMES_LOGIN_ERROR);
            return;
        }
        SignInIdentity user = playGames->LocalUser();
        Player posted;
        posted.PlayGamesID = user.userId;
        PostServiceLogin(posted, user.proof);
    }));
}

void LoginController::LoginWithApple() {
    AppleSignIn* apple = signIn.apple;
    // The pointer copied above is not dereferenced until this test has passed.
    if (!signIn.AppleSupported()) {
        ServiceLoginFailed(APPLE_ERROR);
        return;
    }
    apple->RequestAppleIdCredential(Guarded<AppleCredentialKind, const SignInIdentity&>(
        [this](AppleCredentialKind kind, const SignInIdentity& credential) {
            // Any other kind of credential counts as a failure, so the user id and proof are read
            // from an Apple ID credential only.
            if (kind != AppleCredentialKind::AppleId) {
                ServiceLoginFailed(APPLE_ERROR);
                return;
            }
            Player posted;
            posted.AppleUserID = credential.userId;
            PostServiceLogin(posted, credential.proof);
        }));
}

// The shared end of the three service logins. `posted` has one service's id set and the rest at
// its defaults, PlayerID included; the proof travels as a separate argument, not inside the
// record.
void LoginController::PostServiceLogin(const Player& posted, const std::string& proof) {
    server.PlayerLogin(Server::PlayerDict(posted),
                       Guarded<std::optional<Player>, bool, const std::string&>(
                           [this](std::optional<Player> player, bool forceUpdate, const std::string& error) {
                               OnServiceLogin(std::move(player), forceUpdate, error);
                           }),
                       proof);
}

void LoginController::OnServiceLogin(std::optional<Player> player, bool forceUpdate, const std::string& error) {
    // An error wins even when a player came with it, and an answer with neither is reported as a
    // network error. Unlike LoginPlayer, a service login therefore never goes on to setup without
    // a record from the backend.
    if (!error.empty() || !player) {
        ServiceLoginFailed(error.empty() ? Server::LOGIN_NETWORK_ERROR : error);
        return;
    }
    SetupAndMoveToTown(std::move(player), forceUpdate, error, true);
}

// Reopens the sign-in choice before showing the reason, so once the message is closed the player
// can pick a service again.
void LoginController::ServiceLoginFailed(const std::string& message) {
    if (screens.returningPlayer) screens.returningPlayer->Show();
    if (screens.messages) screens.messages->Show(message);
}

// ---------------------------------------------------------------- a new player

void LoginController::RegisterPlayer() {
    ChangeLoadText(CREATING_ACCOUNT_TEXT);
    server.RegisterPlayer(Server::PlayerDict(Player{}),
                          Guarded<const RegisterPlayerAnswer&>([this](const RegisterPlayerAnswer& answer) {
                              // A refusal has no step of its own: without an account the game cannot go on either.
                              if (answer.error || !answer.player) {
                                  if (screens.messages) screens.messages->ShowBlockScreen(NO_INTERNET_TEXT);
                                  return;
                              }
                              // Written before setup starts because LoginLogic reads this key:
                              // with 0 there and no remembered account, a later start would not
                              // log this player in.
                              settings.SetInt(PLAYER_ID, answer.player->PlayerID);
                              // A registration passes forceUpdate as true, where the logins hand
                              // on the value that came with the backend's answer.
                              SetupAndMoveToTown(*answer.player, true, "", false);
                          }));
}

// ---------------------------------------------------------------- linking

void LoginController::OfferLinkProof(const char* service, const SignInIdentity& identity) {
    // The server may have no proof store. Nothing is offered then, yet the callers still go on to
    // update the id.
    if (LinkProofs* proofs = server.GetLinkProofs()) proofs->Offer(service, identity.userId, identity.proof);
}

void LoginController::SyncWithFacebook() {
    FacebookLogin* facebook = signIn.facebook;
    if (!facebook) {
        if (screens.messages) screens.messages->Show(FACEBOOK_SYNC_FAILED);
        return;
    }
    facebook->LogInWithReadPermissions(
        FacebookReadPermissions(), Guarded<>([this, facebook] {
            if (!facebook->IsLoggedIn()) {
                if (screens.messages) screens.messages->Show(FACEBOOK_SYNC_FAILED);
                return;
            }
            std::vector<std::string> granted = facebook->GrantedPermissions();
            // The email is optional. It is requested only when the player granted it, and its
            // answer arrives on its own, so the link and the thanks below do not depend on it. An
            // answer without an email leaves the account's email as it was.
            if (std::find(granted.begin(), granted.end(), "email") != granted.end()) {
                facebook->GraphRequest(FACEBOOK_EMAIL_QUERY, Guarded<const std::map<std::string, std::string>&>(
                                                                 [this](const std::map<std::string, std::string>& result) {
                                                                     auto email = result.find("email");
                                                                     if (email != result.end())
                                                                         accounts.UpdateEmail(email->second);
                                                                 }));
            }
            SignInIdentity token = facebook->AccessToken();
            // The proof must be offered before UpdateFBID: the link causes the sync, and
            // LinkProofs::For can attach only what has been offered by then. The Google Play and
            // Apple flows keep the same order.
            OfferLinkProof(LinkProofs::FACEBOOK, token);
            accounts.UpdateFBID(token.userId);
            if (screens.messages) screens.messages->Show(FACEBOOK_SYNCED);
        }));
}

void LoginController::SyncWithGooglePlay() {
    PlayGamesSignIn* playGames = signIn.playGames;
    if (!playGames) {
        if (screens.messages) screens.messages->Show(PLAY_GAMES_SYNC_FAILED);
        return;
    }
    playGames->Authenticate(Guarded<bool>([this, playGames](bool success) {
        if (!success) {
            if (screens.messages) screens.messages->Show(PLAY_GAMES_SYNC_FAILED);
            return;
        }
        SignInIdentity user = playGames->LocalUser();
        OfferLinkProof(LinkProofs::PLAY_GAMES, user);
        accounts.UpdatePlayGamesID(user.userId);
        // Shown as soon as the update call returns; no backend answer to the link is checked here.
        if (screens.messages) screens.messages->Show(PLAY_GAMES_SYNCED);
    }));
}

void LoginController::SyncWithApple() {
    if (!signIn.AppleSupported()) {
        if (screens.messages) screens.messages->Show(APPLE_ERROR);
        return;
    }
    signIn.apple->RequestAppleIdCredential(Guarded<AppleCredentialKind, const SignInIdentity&>(
        [this](AppleCredentialKind kind, const SignInIdentity& credential) {
            if (kind != AppleCredentialKind::AppleId) {
                if (screens.messages) screens.messages->Show(APPLE_ERROR);
                return;
            }
            OfferLinkProof(LinkProofs::APPLE, credential);
            // A successful Apple link shows no message from here; only the two failure paths above
            // do.
            accounts.UpdateAppleUserID(credential.userId);
        }));
}

}  // namespace delvyn
