#include "platform/devservices/DevSignInServices.h"

namespace delvyn {

DevSignInServices::DevSignInServices(SecureStore& secure, KeyValueStore& settings, const Clock& clock)
    // Without a readable key the stand-ins still sign in, but no backend will believe them.
    : key(DevSignInKey::LoadOrCreate(secure).value_or(DevSignInKey::Generate())),
      identities(settings),
      facebook(identities, key, clock),
      playGames(identities, key, clock),
      apple(identities, key, clock) {}

}  // namespace delvyn
