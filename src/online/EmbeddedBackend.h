#pragma once
// The reference backend running inside the game, its default when no --backend is given. It keeps
// its accounts in a SQLite file in the game's data folder (or in a temporary folder that goes with
// it, when the device's stores are in memory), serves the shipped content and trusts the local
// stand-in sign-in services' public key.
//
// Two ways to reach it:
//   in-process  the headless game and tests: requests to BaseUrl() through a ScriptedHttp are
//               handed straight to the backend's routes on the main thread, answered at the next
//               poll like any answer. No sockets, no threads, and the game's manual clock is the
//               backend's clock, so fast-forwarded time and token times agree.
//   loopback    the desktop game: a real HTTP server on a free 127.0.0.1 port, reached with libcurl
//               exactly as a remote backend would be.
// Stop() takes it away (requests then fail like an unreachable server).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Clock.h"

namespace delvyn {

class ScriptedHttp;

class EmbeddedBackend {
public:
    static constexpr const char* IN_PROCESS_URL = "http://embedded-backend.invalid/";

    struct Options {
        // Holds the accounts file; empty: a temporary folder removed with this backend.
        std::filesystem::path dataFolder;
        // Holds content/content.json and server/settings.json.
        std::filesystem::path assetsFolder;
        // The stand-in sign-in services' public key (URL-safe base64); empty: no sign-in logins.
        std::string signInPublicKey;
        // The loopback server's threads, in place of the server settings' (sized for many players):
        // one player's requests come one or two at a time. The in-process backend has none.
        int ioThreads = 1;
        int workerThreads = 2;
    };

    EmbeddedBackend();
    ~EmbeddedBackend();
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    // The game's data folder: content/ and server/ are what the embedded backend serves.
    static std::filesystem::path DefaultAssetsFolder();

    // False with `error` (one sentence) when the backend cannot start. `clock` (the game's) must
    // outlive this backend and is read on the main thread only.
    bool StartInProcess(ScriptedHttp& http, const Clock& clock, const Options& options, std::string& error);
    // Lets another in-process client reach the running in-process backend (a second device in a
    // test); false when it is not running in-process.
    bool AttachInProcess(ScriptedHttp& http);
    bool StartLoopback(const Options& options, std::string& error);
    void Stop();

    bool Running() const;
    // The base URL the game's backend client uses.
    std::string BaseUrl() const;
    const std::filesystem::path& DatabaseFolder() const;

private:
    struct State;
    // Shared so that a client's handler can tell, through a weak reference, that the backend is gone.
    std::shared_ptr<State> state;
};

}  // namespace delvyn
