#include "ServerCommandLine.h"

#include "AccountStoreFactory.h"

namespace delvyn::backend {
namespace {

bool ParsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    port = std::stoi(text);
    return port <= 65535;
}

// "HOST:PORT" or "[IPv6]:PORT".
bool ParseListen(const std::string& text, std::string& host, int& port) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        host = host.substr(1, host.size() - 2);
    }
    return ParsePort(text.substr(colon + 1), port);
}

}  // namespace

std::string ServerCommandLine::Usage() {
    return "Usage: delvyn-server [options]\n"
           "  --listen ADDR:PORT   address and port to serve on (default 127.0.0.1:8080; port 0 picks a free one)\n"
           "  --db URL             sqlite:PATH or postgresql://USER:PASSWORD@HOST:PORT/DATABASE\n"
           "                       (default: sqlite in the data folder)\n"
           "  --data-dir DIR       the data folder (default: $XDG_DATA_HOME/delvyn-server)\n"
           "  --content FILE       the content document served on \"assets\"\n"
           "                       (default: content/content.json in share/delvyn beside the program)\n"
           "  --settings FILE      the server settings (starting values, limits, sign-in public keys)\n"
           "                       (default: server/settings.json in share/delvyn beside the program)\n"
           "  --quiet              log failures only, not every request\n"
           "  --backup FILE        copy the SQLite database (also while servers use it) into the new FILE and exit\n"
           "  --restore FILE       check the backup FILE and copy it into the SQLite database named by --db or\n"
           "                       --data-dir, which must not exist yet, and exit (PostgreSQL: pg_dump, pg_restore)\n"
           "  --new-signin-keypair print a new key pair for a local stand-in sign-in service and exit\n"
           "  --help               show this help\n";
}

ServerCommandLine::Parsed ServerCommandLine::Parse(const std::vector<std::string>& args, const std::string& defaultAssets,
                                                   const std::string& defaultDataFolder) {
    Parsed parsed;
    BackendServerOptions& options = parsed.options;
    options.port = 8080;
    options.contentFile = defaultAssets + "/content/content.json";
    options.settingsFile = defaultAssets + "/server/settings.json";
    options.dataFolder = defaultDataFolder;
    auto fail = [&](const std::string& error) {
        parsed.action = Action::Fail;
        parsed.error = error;
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.action = Action::Help;
            return parsed;
        }
        if (arg == "--new-signin-keypair") {
            parsed.action = Action::NewSignInKeyPair;
            return parsed;
        }
        if (arg == "--quiet") {
            options.logRequests = false;
            continue;
        }
        bool takesValue = arg == "--listen" || arg == "--db" || arg == "--data-dir" || arg == "--content" ||
                          arg == "--settings" || arg == "--backup" || arg == "--restore";
        if (!takesValue) return fail("unknown option " + arg + " (see --help)");
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(arg + " needs a value (see --help)");
        const std::string& value = args[++i];
        if (arg == "--listen") {
            if (!ParseListen(value, options.host, options.port)) {
                return fail("--listen needs ADDR:PORT with a port from 0 to 65535, e.g. 127.0.0.1:8080");
            }
        } else if (arg == "--db") {
            if (value.rfind("sqlite:", 0) != 0 && !AccountStoreFactory::IsPostgres(value)) {
                return fail("--db needs sqlite:PATH or postgresql://USER@HOST:PORT/DATABASE");
            }
            if (value == "sqlite:") return fail("--db sqlite: needs a file path, e.g. sqlite:accounts.sqlite");
            options.database = value;
        } else if (arg == "--data-dir") {
            options.dataFolder = value;
        } else if (arg == "--backup" || arg == "--restore") {
            if (parsed.action != Action::Serve) return fail("give one of --backup and --restore, once");
            parsed.action = arg == "--backup" ? Action::Backup : Action::Restore;
            parsed.file = value;
        } else if (arg == "--content") {
            options.contentFile = value;
        } else {
            options.settingsFile = value;
        }
    }
    if (options.database.empty() && options.dataFolder.empty()) {
        return fail("no data folder is known (HOME is not set); give --data-dir or --db");
    }
    return parsed;
}

std::string ServerCommandLine::DatabaseUrl(const BackendServerOptions& options) {
    if (!options.database.empty()) return options.database;
    return "sqlite:" + (options.dataFolder / BackendServer::DATABASE_FILE).string();
}

}  // namespace delvyn::backend
