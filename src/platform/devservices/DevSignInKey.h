#pragma once
// The Ed25519 key pair the local stand-in sign-in services sign their tokens with (the token format
// is the reference backend's SignInToken). A backend trusts the stand-ins when its settings hold
// the public key; the game's embedded backend is handed it directly.
//
// Where the secret comes from, in this order: the file named by $DELVYN_DEV_SIGN_IN_KEY_FILE (the
// secret key text as `delvyn-server --new-signin-keypair` prints it; for several devices sharing
// one development server), else the device's encrypted store (created on first use). The secret is
// never logged and is wiped from memory when the key is destroyed.
#include <array>
#include <optional>
#include <string>

#include <sodium.h>

#include "platform/SignIn.h"
#include "platform/Settings.h"

namespace delvyn {

class DevSignInKey {
public:
    static constexpr const char* SECURE_STORE_KEY = "DEV_SIGN_IN_KEY";
    static constexpr const char* KEY_FILE_VARIABLE = "DELVYN_DEV_SIGN_IN_KEY_FILE";
    static constexpr long long TOKEN_LIFETIME_SECONDS = 600;

    DevSignInKey(const DevSignInKey& other);
    DevSignInKey& operator=(const DevSignInKey& other);
    ~DevSignInKey();

    static DevSignInKey Generate();
    // The key file when the variable names one (nullopt, logged, when it cannot be read), else
    // the store's key, else a new one kept in the store.
    static std::optional<DevSignInKey> LoadOrCreate(SecureStore& store);
    // Secret key text (URL-safe base64 without padding); none when it is not a secret key.
    static std::optional<DevSignInKey> FromSecretText(const std::string& text);

    // URL-safe base64, as a backend's settings file holds it.
    std::string PublicKeyText() const;
    // A token saying that `userId` has just signed in to `provider`, valid for
    // TOKEN_LIFETIME_SECONDS from `nowUnixSeconds`. Empty for Game Center (the backend has no
    // login through it).
    std::string Issue(SignInProvider provider, const std::string& userId, long long nowUnixSeconds) const;

private:
    DevSignInKey() = default;
    std::string SecretKeyText() const;

    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
};

}  // namespace delvyn
