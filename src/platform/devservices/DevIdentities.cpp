/*
 * Gives each sign-in provider a lasting made-up user, stored together as one JSON setting. The
 * constructor reads the setting, invents the users that are missing and writes the whole set back;
 * later lookups parse the setting again. Name supplies the JSON key for both directions, so
 * changing one of its strings would make the stored user unfindable and a new one would be
 * created.
 */
#include "platform/devservices/DevIdentities.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/Json.h"

namespace delvyn {

namespace {

constexpr SignInProvider PROVIDERS[] = {SignInProvider::Facebook, SignInProvider::GooglePlayGames, SignInProvider::Apple,
                                        SignInProvider::GameCenter};

// Gives two lowercase digits per byte, for at most 16 bytes, and an empty string when libsodium
// cannot start. A byte of 10 becomes "0a"; the buffer's third char holds the terminator.
std::string RandomHex(size_t bytes) {
    if (sodium_init() < 0) return "";
    std::array<unsigned char, 16> buffer{};
    bytes = std::min(bytes, buffer.size());
    randombytes_buf(buffer.data(), bytes);
    std::string out;
    char digits[3];
    for (size_t i = 0; i < bytes; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", buffer[i]);
        out += digits;
    }
    return out;
}

std::string StringAt(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

DevIdentities::DevIdentities(KeyValueStore& store) : settings(store) {
    std::map<std::string, Identity> known = Read();
    bool added = false;
    for (SignInProvider provider : PROVIDERS) {
        // Presence of the entry is what counts, so a user whose id was set to "" stays as it is
        // and is not replaced.
        if (known.count(Name(provider))) continue;
        known[Name(provider)] = MadeUp(provider);
        added = true;
    }
    // With no user missing, the stored text is left exactly as it was.
    if (!added) return;
    OrderedJson out = OrderedJson::object();
    for (const auto& [name, identity] : known) {
        out[name] = {{"userId", identity.userId}, {"displayName", identity.displayName}, {"email", identity.email}};
    }
    settings.SetString(SETTING, ToJsonText(out));
}

DevIdentities::Identity DevIdentities::For(SignInProvider provider) const {
    std::map<std::string, Identity> known = Read();
    auto it = known.find(Name(provider));
    return it == known.end() ? Identity{} : it->second;
}

const char* DevIdentities::Name(SignInProvider provider) {
    switch (provider) {
        case SignInProvider::Facebook: return "facebook";
        case SignInProvider::GooglePlayGames: return "playgames";
        case SignInProvider::Apple: return "apple";
        case SignInProvider::GameCenter: return "gamecenter";
    }
    return "";
}

// Text that is not a JSON object gives an empty map, and an entry that is not an object is
// skipped. A missing or non-string field becomes "".
std::map<std::string, DevIdentities::Identity> DevIdentities::Read() const {
    std::map<std::string, Identity> known;
    std::optional<Json> stored = ParseJson(settings.GetString(SETTING));
    if (!stored || !stored->is_object()) return known;
    for (const auto& [name, value] : stored->items()) {
        if (!value.is_object()) continue;
        known[name] = Identity{StringAt(value, "userId"), StringAt(value, "displayName"), StringAt(value, "email")};
    }
    return known;
}

// Eight random bytes make 16 digits. With id "a1b2c3d4e5f60718", Apple's user is
// "dev-apple-a1b2c3d4e5f60718", shown as "Delver a1b2". Facebook's user alone gets an e-mail, as
// its login is the one asked for it.
DevIdentities::Identity DevIdentities::MadeUp(SignInProvider provider) {
    const std::string id = RandomHex(8);
    const std::string shortId = id.substr(0, 4);
    return Identity{std::string("dev-") + Name(provider) + "-" + id, "Delver " + shortId,
                    provider == SignInProvider::Facebook ? "delver-" + shortId + "@example.invalid" : ""};
}

}  // namespace delvyn
