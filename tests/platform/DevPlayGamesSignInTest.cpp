// The desktop's stand-in for the phone's game service: nobody is signed in until the player asks,
// so a fresh account is never shown as linked to a service it never chose.
#include <gtest/gtest.h>

#include "platform/devservices/DevSignInServices.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"

namespace delvyn {
namespace {

TEST(DevPlayGamesSignIn, SignsInOnlyWhenAskedAndThenGivesAUserWithAProof) {
    MemoryKeyValueStore settings;
    MemorySecureStore secure;
    ManualClock clock;
    DevSignInServices services(secure, settings, clock);
    PlayGamesSignIn& playGames = services.PlayGames();

    playGames.Initialize();
    EXPECT_FALSE(playGames.IsAuthenticated());
    EXPECT_TRUE(playGames.LocalUser().userId.empty());

    bool answered = false;
    playGames.Authenticate([&](bool success) { answered = success; });
    EXPECT_TRUE(answered);
    const SignInIdentity user = playGames.LocalUser();
    EXPECT_FALSE(user.userId.empty());
    EXPECT_FALSE(user.proof.empty());
}

}  // namespace
}  // namespace delvyn
