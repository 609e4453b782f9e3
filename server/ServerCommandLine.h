#pragma once
// The command line of delvyn-server, turned into server options or a clear complaint.
#include <string>
#include <vector>

#include "BackendServer.h"

namespace delvyn::backend {

class ServerCommandLine {
public:
    enum class Action { Serve, Help, NewSignInKeyPair, Backup, Restore, Fail };

    struct Parsed {
        Action action = Action::Serve;
        BackendServerOptions options;
        std::string error;  // with Action::Fail: what was wrong, one sentence
        std::string file;   // with Action::Backup: the backup to write; Action::Restore: to read
    };

    // The database the options name: --db, else the SQLite file in the data folder.
    static std::string DatabaseUrl(const BackendServerOptions& options);

    // `args` without the program name. `defaultAssets` is the folder holding content/ and server/;
    // `defaultDataFolder` holds the SQLite file when no --db is given.
    static Parsed Parse(const std::vector<std::string>& args, const std::string& defaultAssets,
                        const std::string& defaultDataFolder);
    static std::string Usage();
};

}  // namespace delvyn::backend
