/*
 * Obtains an Ed25519 key pair and signs sign-in tokens with it. LoadOrCreate picks the source: a
 * key file, the secure store, or Generate, whose result it saves as text. Only the secret half is
 * stored; FromSecretText rebuilds the public half from it. Issue turns a user and a start time
 * into claims and signs them, and the destructor wipes the secret.
 */
#include "platform/devservices/DevSignInKey.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/DebugLog.h"
// The token format is the reference backend's, so that it verifies what the stand-ins issue.
#include "SignInToken.h"

namespace delvyn {

namespace {

std::optional<backend::SignInService> BackendService(SignInProvider provider) {
    switch (provider) {
        case SignInProvider::Facebook: return backend::SignInService::Facebook;
        case SignInProvider::GooglePlayGames: return backend::SignInService::PlayGames;
        case SignInProvider::Apple: return backend::SignInService::Apple;
        // Having no counterpart here is what makes Issue return an empty token for this provider.
        case SignInProvider::GameCenter: return std::nullopt;
    }
    return std::nullopt;
}

// Strips the line ending a key file usually has: "abc\n" becomes "abc". White space inside the
// text stays.
std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

}  // namespace

// Declaring the copy operations leaves the class without a move, so returning a key through an
// optional copies it, and each copy wipes its own secret.
DevSignInKey::DevSignInKey(const DevSignInKey& other) : publicKey(other.publicKey), secretKey(other.secretKey) {}

DevSignInKey& DevSignInKey::operator=(const DevSignInKey& other) {
    publicKey = other.publicKey;
    secretKey = other.secretKey;
    return *this;
}

// Unlike a plain memset, sodium_memzero is not optimised away when the memory is about to be
// released.
DevSignInKey::~DevSignInKey() { sodium_memzero(secretKey.data(), secretKey.size()); }

DevSignInKey DevSignInKey::Generate() {
    backend::SignInToken::KeyPair pair = backend::SignInToken::NewKeyPair();
    DevSignInKey key;
    key.publicKey = pair.publicKey;
    key.secretKey = pair.secretKey;
    // The pair is a separate copy that the key's destructor does not reach.
    sodium_memzero(pair.secretKey.data(), pair.secretKey.size());
    return key;
}

std::optional<DevSignInKey> DevSignInKey::FromSecretText(const std::string& text) {
    std::optional<backend::SignInToken::SecretKey> secret = backend::SignInToken::SecretKeyFromText(Trimmed(text));
    if (!secret) return std::nullopt;
    DevSignInKey key;
    key.secretKey = *secret;
    sodium_memzero(secret->data(), secret->size());
    // A libsodium Ed25519 secret key carries its public key, so the two halves cannot disagree.
    if (crypto_sign_ed25519_sk_to_pk(key.publicKey.data(), key.secretKey.data()) != 0) return std::nullopt;
    return key;
}

std::optional<DevSignInKey> DevSignInKey::LoadOrCreate(SecureStore& store) {
    // A variable that is set but empty counts as unset.
    if (const char* file = std::getenv(KEY_FILE_VARIABLE); file && *file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that cannot be opened leaves the stream failed and gives no key. The store is not
        // tried then, so a wrong path is reported instead of hidden behind another key.
        std::optional<DevSignInKey> key = in ? FromSecretText(text.str()) : std::nullopt;
        if (!key) AddToLog(std::string("THE DEV SIGN-IN KEY FILE IN ") + KEY_FILE_VARIABLE + " IS NOT A SECRET KEY");
        return key;
    }
    if (std::optional<std::string> stored = store.Get(SECURE_STORE_KEY)) {
        if (std::optional<DevSignInKey> key = FromSecretText(*stored)) return key;
        AddToLog("THE STORED DEV SIGN-IN KEY IS NOT READABLE; MAKING A NEW ONE");
    }
    DevSignInKey key = Generate();
    // A failed save is only logged: the key still works for this run.
    if (!store.Set(SECURE_STORE_KEY, key.SecretKeyText())) AddToLog("UNABLE TO SAVE THE DEV SIGN-IN KEY");
    return key;
}

std::string DevSignInKey::PublicKeyText() const {
    return backend::SignInToken::KeyToText(publicKey.data(), publicKey.size());
}

std::string DevSignInKey::SecretKeyText() const {
    return backend::SignInToken::KeyToText(secretKey.data(), secretKey.size());
}

std::string DevSignInKey::Issue(SignInProvider provider, const std::string& userId, long long nowUnixSeconds) const {
    std::optional<backend::SignInService> service = BackendService(provider);
    if (!service || userId.empty()) return "";
    // Issued at 1000, a token expires at 1600.
    backend::SignInClaims claims{*service, userId, nowUnixSeconds, nowUnixSeconds + TOKEN_LIFETIME_SECONDS};
    return backend::SignInToken::Issue(claims, secretKey);
}

}  // namespace delvyn
