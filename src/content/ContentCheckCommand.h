#pragma once
// `delvyn-content check FILE [--manifest PATH] [--armory PATH] [--bestiary PATH]`: checks a content
// document and prints each problem with its JSON path. The picture set is read from PATH, or from
// ../art/manifest.json next to FILE's folder; the armory's and the bestiary's maps from PATH, or
// from armory.json and bestiary.json beside FILE when they are there (their problems are printed
// after the map's path). Exit codes: 0 no problems, 1 problems found, 2 the command could not
// run (bad arguments, an unreadable file, text that is not JSON, no manifest).
#include <ostream>
#include <string>
#include <vector>

namespace delvyn {

class ContentCheckCommand {
public:
    static constexpr int OK = 0;
    static constexpr int PROBLEMS = 1;
    static constexpr int CANNOT_RUN = 2;

    // args excludes the program name: {"check", "FILE", ...}.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // ../art/manifest.json beside the folder holding the document.
    static std::string ManifestBeside(const std::string& documentPath);
    // armory.json beside the document.
    static std::string ArmoryBeside(const std::string& documentPath);
    // bestiary.json beside the document.
    static std::string BestiaryBeside(const std::string& documentPath);
};

}  // namespace delvyn
