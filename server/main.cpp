// delvyn-server: the reference backend as a standalone program. Serves until SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <sys/resource.h>

#include "BackendServer.h"
#include "ServerCommandLine.h"
#include "SqliteBackup.h"
#include "SignInToken.h"
#include "platform/ShippedData.h"

namespace {

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/delvyn-server";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/delvyn-server";
    return "";
}

// Each connection holds a file descriptor; many systems start a process at 1,024 of them, below the
// default connection cap. Take what the system allows.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int PrintNewKeyPair() {
    using delvyn::backend::SignInToken;
    auto pair = SignInToken::NewKeyPair();
    std::cout << "public key (settings file, signInPublicKeys): "
              << SignInToken::KeyToText(pair.publicKey.data(), pair.publicKey.size()) << "\n"
              << "secret key (the stand-in sign-in service only; keep it private): "
              << SignInToken::KeyToText(pair.secretKey.data(), pair.secretKey.size()) << "\n";
    return 0;
}

// --backup FILE and --restore FILE: 0 when done, 1 (with the reason) when not.
int BackUpOrRestore(const delvyn::backend::ServerCommandLine::Parsed& parsed) {
    using delvyn::backend::ServerCommandLine;
    using delvyn::backend::SqliteBackup;
    try {
        std::filesystem::path database = SqliteBackup::FileOf(ServerCommandLine::DatabaseUrl(parsed.options));
        if (parsed.action == ServerCommandLine::Action::Backup) {
            int64_t accounts = SqliteBackup::Copy(database, parsed.file);
            std::cout << "backed up " << accounts << " accounts from " << database.string() << " to " << parsed.file
                      << "\n";
        } else {
            SqliteBackup::Check(parsed.file);
            int64_t accounts = SqliteBackup::Copy(parsed.file, database);
            std::cout << "restored " << accounts << " accounts from " << parsed.file << " into " << database.string()
                      << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "delvyn-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using delvyn::backend::ServerCommandLine;
    std::vector<std::string> args(argv + 1, argv + argc);
    // The content and settings shipped beside the program (share/delvyn), as for the game.
    auto parsed = ServerCommandLine::Parse(args, delvyn::ShippedData::Folder().string(), DefaultDataFolder());
    switch (parsed.action) {
        case ServerCommandLine::Action::Help: std::cout << ServerCommandLine::Usage(); return 0;
        case ServerCommandLine::Action::NewSignInKeyPair: return PrintNewKeyPair();
        case ServerCommandLine::Action::Backup:
        case ServerCommandLine::Action::Restore: return BackUpOrRestore(parsed);
        case ServerCommandLine::Action::Fail: std::cerr << "delvyn-server: " << parsed.error << "\n"; return 2;
        case ServerCommandLine::Action::Serve: break;
    }

    // Block the stop signals before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    RaiseOpenFileLimit();
    delvyn::backend::BackendServer server(std::move(parsed.options));
    try {
        server.Start();
    } catch (const std::exception& error) {
        std::cerr << "delvyn-server: " << error.what() << "\n";
        return 1;
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    std::cerr << "delvyn-server: stopping\n";
    server.Stop();
    return 0;
}
