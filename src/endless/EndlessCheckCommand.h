#pragma once
// `delvyn-content check-endless FILE [--content PATH] [--manifest PATH]`: checks the endless
// dungeon's file against the campaign document it names records of (PATH, or content.json beside
// FILE) and the built-in pictures (PATH, or ../art/manifest.json beside FILE's folder), and prints
// each problem with its JSON path. Exit codes as `delvyn-content check`: 0 no problems, 1 problems
// found, 2 the command could not run (bad arguments, an unreadable file, a campaign document that
// does not read).
#include <ostream>
#include <string>
#include <vector>

namespace delvyn {

class EndlessCheckCommand {
public:
    static constexpr const char* NAME = "check-endless";

    // args excludes the program name: {"check-endless", "FILE", ...}.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static const char* Usage();
};

}  // namespace delvyn
