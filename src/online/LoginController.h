#pragma once
// Takes the game from the loaded content to the town: a device that knows its player logs in with
// the stored "playerID" (and starts on its own record when the backend cannot be reached), a device
// whose settings were lost logs in with the account its keyring remembers, a new player registers, and a player with an account on a new device logs in through a linked sign-in
// service. It also links the current account to those services. A World service
// (LoginController::Instance()); the outside services' callbacks carry each flow on, and every
// popup button closes its popup before a flow starts, so a flow has one request in flight. When the
// device lost its save, the player is told in one sentence what happened (StartupNotice), and
// where nothing can be brought back, offered a fresh start instead of being left stuck.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/SignInServices.h"
#include "platform/StorageReport.h"
#include "platform/Settings.h"
#include "profile/Player.h"

namespace delvyn {

class CredentialStore;
class GenericErrorController;
class NewLandingPageController;
class PlayerAccounts;
class PlayerController;
class ReturningPlayerPopupController;
class Server;

// What the device remembers of its account and what opening its storage found lost; without
// them, a device whose "playerID" is 0 is asked the new-player question.
struct LoginDeviceMemory {
    CredentialStore* credentials = nullptr;
    StorageReport storage;
};

class LoginController {
public:
    using DeviceMemory = LoginDeviceMemory;
    static constexpr const char* PLAYER_ID = "playerID";
    static constexpr const char* NEW_PLAYER_QUESTION = "Are you a \n NEW PLAYER?";
    static constexpr const char* LOGGING_IN_TEXT = "Logging in...";
    static constexpr const char* FINDING_ACCOUNT_TEXT = "Finding account...";
    static constexpr const char* CREATING_ACCOUNT_TEXT = "Creating account...";
    // The landing's line when the stored player could not be logged in and the device holds no record.
    static constexpr const char* NO_ACCOUNT_ON_DEVICE_TEXT =
        "Your account could not be loaded.\nPlease check your internet connection and restart the game.";
    static constexpr const char* NO_INTERNET_TEXT = "NO INTERNET CONNECTION.\n PLEASE EXIT GAME AND CONNECT TO INTERNET.";
    static constexpr const char* PLAY_GAMES_LOGIN_ERROR = "Error connecting to Google Play Games services.";
    static constexpr const char* APPLE_ERROR = "Error connecting to Apple Sign In services.";
    static constexpr const char* FACEBOOK_SYNC_FAILED = "Could not sync with Facebook. Please try again.";
    static constexpr const char* FACEBOOK_SYNCED = "Thank you for syncing with Facebook!";
    static constexpr const char* PLAY_GAMES_SYNC_FAILED = "Could not sync with Google Play Games. Please try again later.";
    static constexpr const char* PLAY_GAMES_SYNCED = "Thank you for syncing with Google Play Games!";
    static constexpr const char* FACEBOOK_EMAIL_QUERY = "/me?fields=email";

    // The yes/no question of the confirmation popup.
    using AskQuestion = std::function<void(const std::string& text, std::function<void()> yes, std::function<void()> no)>;

    struct Screens {
        NewLandingPageController* landing = nullptr;
        GenericErrorController* messages = nullptr;
        ReturningPlayerPopupController* returningPlayer = nullptr;
        AskQuestion ask;
    };

    LoginController(Server& server, PlayerController& players, PlayerAccounts& accounts, KeyValueStore& settings,
                    SignInServices signIn, Screens screens, DeviceMemory device = {});
    ~LoginController();
    LoginController(const LoginController&) = delete;
    LoginController& operator=(const LoginController&) = delete;

    static LoginController& Instance();

    // Entry point once the content is ready.
    void LoginLogic();
    void ShowNewPlayerQuestionPopup();
    void LoginPlayer();
    void LoginWithFacebook();
    void LoginWithGooglePlay();
    void LoginWithApple();
    void LoginWithGameCenter() {}
    void RegisterPlayer();

    void SyncWithFacebook();
    void SyncWithGooglePlay();
    void SyncWithApple();
    void SyncWithGameCenter() {}

    static const std::vector<std::string>& FacebookReadPermissions();

private:
    void ChangeLoadText(const std::string& text);
    // The answer of a login through a sign-in service.
    void OnServiceLogin(std::optional<Player> player, bool forceUpdate, const std::string& error);
    void ServiceLoginFailed(const std::string& message);
    void PostServiceLogin(const Player& posted, const std::string& proof);
    // `loginError` is the login's error text ("" for a registration, which never tells of losses).
    void SetupAndMoveToTown(std::optional<Player> player, bool forceUpdate, const std::string& loginError,
                            bool tellLosses);
    // The login brought no record and the device has none.
    void NoPlayerToSetUp(const std::string& loginError);
    // Says what was lost and asks whether to start a new game; no: the sign-in choice.
    void OfferFreshStart(const std::string& question);
    void AskNewOrReturning(const std::string& question, const char* missingPopupLine);
    // The backend links the id only with this proof, sent with the sync the link causes.
    void OfferLinkProof(const char* service, const SignInIdentity& identity);
    // Wraps a callback so that it does nothing once this controller is gone.
    template <class... Args>
    std::function<void(Args...)> Guarded(std::type_identity_t<std::function<void(Args...)>> callback);

    Server& server;
    PlayerController& players;
    PlayerAccounts& accounts;
    KeyValueStore& settings;
    SignInServices signIn;
    Screens screens;
    DeviceMemory device;
    std::shared_ptr<LoginController*> alive;
};

}  // namespace delvyn
