// Feeds arbitrary requests to the backend's routes through the service's own entry point, on a
// SQLite store in a temporary folder. An input is three parts, one a line:
//   POST players/sync                  the method and the path
//   $CRED                              the Authorization header; $CRED stands for the credential of
//                                      a player registered at start, $FB:<id> for a good Facebook
//                                      sign-in proof for <id>; anything else is sent as it is
//   {"player": {...}}                  the body: the rest of the input
// Nothing may crash or hang, and bad input is refused (4xx), never a server fault (5xx).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "AccountStoreFactory.h"
#include "BackendService.h"
#include "Credential.h"
#include "SignInToken.h"
#include "SignedTokenVerifier.h"
#include "platform/headless/ManualClock.h"

namespace {

using namespace delvyn::backend;

// The registration limit counts per minute: each input starts a few minutes later, so it never
// refuses what the last input did.
constexpr double SECONDS_BETWEEN_INPUTS = 600.0;

struct Backend {
    std::filesystem::path folder;
    delvyn::ManualClock clock;
    ServerLog log{[](const std::string&) {}, false};
    SignInToken::KeyPair keys = SignInToken::NewKeyPair();
    std::unique_ptr<BackendService> service;
    std::string credential;

    Backend() {
        std::string pattern = (std::filesystem::temp_directory_path() / "delvyn-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        const std::string fixtures = std::string(DELVYN_FUZZ_SOURCE_DIR) + "/tests/server/fixtures/";
        BackendService::Verifiers verifiers{
            {SignInService::Facebook,
             std::make_shared<SignedTokenVerifier>(SignInService::Facebook, keys.publicKey, clock)}};
        service = std::make_unique<BackendService>(ServerSettings::FromFile(fixtures + "settings.json"),
                                                   ContentDocument::FromFile(fixtures + "content.json"),
                                                   AccountStoreFactory::Open("sqlite:" +
                                                                             (folder / "accounts.sqlite").string()),
                                                   std::move(verifiers), clock, log);
        BackendResponse registered = service->Handle({"POST", "players/register", "{\"player\": {}}", "", "127.0.0.1"});
        const std::string* header = registered.Header(Credential::CREDENTIAL_HEADER);
        if (registered.status != 200 || !header) std::abort();
        credential = *header;
    }

    ~Backend() {
        service.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string Authorization(std::string_view line) {
        if (line == "$CRED") return "Bearer " + credential;
        if (line.starts_with("$FB:")) {
            const int64_t now =
                std::chrono::duration_cast<std::chrono::seconds>(clock.UtcNow().time_since_epoch()).count();
            SignInClaims claims{SignInService::Facebook, std::string(line.substr(4)), now, now + 600};
            try {
                return "Bearer " + SignInToken::Issue(claims, keys.secretKey);
            } catch (const std::exception&) {
                // The issuer is the game's own stand-in and takes only text; send the line as it is.
            }
        }
        return std::string(line);
    }
};

Backend* backend = nullptr;

// The next line of `rest` (without its end), and `rest` moved past it.
std::string_view NextLine(std::string_view& rest) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    backend = new Backend();
    std::atexit([] { delete backend; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view requestLine = NextLine(rest);
    std::string_view authorization = NextLine(rest);
    const size_t space = requestLine.find(' ');
    BackendRequest request;
    request.method = std::string(requestLine.substr(0, space));
    request.path = space == std::string_view::npos ? "" : std::string(requestLine.substr(space + 1));
    request.authorization = backend->Authorization(authorization);
    request.body = std::string(rest);
    request.remoteAddress = "127.0.0.1";

    backend->clock.Advance(SECONDS_BETWEEN_INPUTS);
    const BackendResponse response = backend->service->Handle(request);
    if (response.status >= 500 || response.status < 200) __builtin_trap();
    return 0;
}
