/*
 * Checks a content document from the command line and returns the result as an exit code. Run
 * parses the arguments, loads the document, the picture manifest and the two optional tile maps,
 * and only then starts checking, so input that cannot be loaded stops it before any problem is
 * printed. One ContentChecker serves all the checks, and problems found in the maps join the
 * document's own in one list, which decides between OK and PROBLEMS. Problem lines go to out;
 * reasons for stopping and the final count go to err.
 */
#include "content/ContentCheckCommand.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "content/ArmoryMap.h"
#include "content/BestiaryMap.h"
#include "content/ContentChecker.h"
#include "content/PictureManifest.h"
#include "platform/Json.h"

namespace delvyn {

namespace {

constexpr const char* USAGE = "usage: delvyn-content check FILE [--manifest PATH] [--armory PATH] [--bestiary PATH]";

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    // On some platforms a directory opens like a file, so it is ruled out first. The error_code
    // form does not throw; a path that does not exist passes here and fails at the open below.
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

// A map of tiles from the path given, or from the one beside the document when it is there; false
// (with the reason on err) when it was given or is there but cannot be read as JSON.
bool ReadMap(std::string& path, const std::string& beside, std::optional<Json>& map, std::ostream& err) {
    // Noted before path is overwritten with the default, because only a default may be absent:
    // that returns true with map unset, and Run skips the check. The caller's path keeps the
    // default for its messages.
    const bool given = !path.empty();
    if (!given) path = beside;
    if (!given && !std::filesystem::exists(path)) return true;
    std::optional<std::string> text = ReadFile(path);
    if (text) map = ParseJson(*text);
    // Unset after either a failed read or a failed parse; text tells the two apart for the
    // message.
    if (!map) {
        err << path << ": " << (text ? "not well-formed JSON" : "cannot read the file") << '\n';
        return false;
    }
    return true;
}

}  // namespace

std::string ContentCheckCommand::ManifestBeside(const std::string& documentPath) {
    std::filesystem::path folder = std::filesystem::path(documentPath).parent_path();
    if (folder.empty()) folder = ".";
    // For example, data/content/assets.json gives data/art/manifest.json once the ".." is folded
    // away.
    return (folder / ".." / "art" / "manifest.json").lexically_normal().string();
}

std::string ContentCheckCommand::ArmoryBeside(const std::string& documentPath) {
    std::filesystem::path folder = std::filesystem::path(documentPath).parent_path();
    if (folder.empty()) folder = ".";
    return (folder / ArmoryMap::FILE_NAME).lexically_normal().string();
}

std::string ContentCheckCommand::BestiaryBeside(const std::string& documentPath) {
    std::filesystem::path folder = std::filesystem::path(documentPath).parent_path();
    if (folder.empty()) folder = ".";
    return (folder / BestiaryMap::FILE_NAME).lexically_normal().string();
}

int ContentCheckCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help is recognised only as the first argument; "check --help" ends as an unexpected
    // argument.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        out << USAGE << "\n  check FILE   validate a content document and list each problem with its JSON path\n"
            << "  --manifest PATH   the art manifest its pictures must be in (default: ../art/manifest.json beside FILE)\n"
            << "  --armory PATH     the armory's map of tiles to check against FILE (default: armory.json beside FILE, when there)\n"
            << "  --bestiary PATH   the bestiary's map of tiles to check against FILE (default: bestiary.json beside FILE, when there)\n";
        return OK;
    }
    if (args.empty() || args[0] != "check") {
        err << USAGE << '\n';
        return CANNOT_RUN;
    }
    std::string documentPath;
    std::string manifestPath;
    std::string armoryPath;
    std::string bestiaryPath;
    // Starts after "check". Each option takes the next argument as its value, even one that begins
    // with a dash, and ++i keeps that value from being read as the document. A repeated option
    // keeps its last value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--manifest") {
            if (i + 1 >= args.size()) {
                err << "--manifest needs a path\n" << USAGE << '\n';
                return CANNOT_RUN;
            }
            manifestPath = args[++i];
        } else if (args[i] == "--armory") {
            if (i + 1 >= args.size()) {
                err << "--armory needs a path\n" << USAGE << '\n';
                return CANNOT_RUN;
            }
            armoryPath = args[++i];
        } else if (args[i] == "--bestiary") {
            if (i + 1 >= args.size()) {
                err << "--bestiary needs a path\n" << USAGE << '\n';
                return CANNOT_RUN;
            }
            bestiaryPath = args[++i];
        } else if (documentPath.empty() && (args[i].empty() || args[i][0] != '-')) {
            // Only one document is accepted: once this is set, a second plain argument falls
            // through to the error. An empty argument leaves it empty and is caught after the
            // loop.
            documentPath = args[i];
        } else {
            err << "unexpected argument " << args[i] << '\n' << USAGE << '\n';
            return CANNOT_RUN;
        }
    }
    if (documentPath.empty()) {
        err << USAGE << '\n';
        return CANNOT_RUN;
    }

    std::optional<std::string> text = ReadFile(documentPath);
    if (!text) {
        err << documentPath << ": cannot read the file\n";
        return CANNOT_RUN;
    }
    std::optional<Json> document = ParseJson(*text);
    if (!document) {
        err << documentPath << ": not well-formed JSON\n";
        return CANNOT_RUN;
    }
    // An option given as an empty string counts as not given.
    if (manifestPath.empty()) manifestPath = ManifestBeside(documentPath);
    std::string manifestError;
    std::optional<std::vector<Sprite>> pictures = PictureManifest::Load(manifestPath, &manifestError);
    // Unlike the tile maps, the manifest is required, even when its path is the default.
    if (!pictures) {
        err << "picture manifest: " << manifestError << " (give one with --manifest PATH)\n";
        return CANNOT_RUN;
    }

    std::optional<Json> armory;
    if (!ReadMap(armoryPath, ArmoryBeside(documentPath), armory, err)) return CANNOT_RUN;
    std::optional<Json> bestiary;
    if (!ReadMap(bestiaryPath, BestiaryBeside(documentPath), bestiary, err)) return CANNOT_RUN;

    ContentChecker checker(std::move(*pictures));
    std::vector<ContentProblem> problems = checker.Check(*document);
    for (const ContentProblem& problem : problems) out << problem.Text() << '\n';
    // Map problems carry the map's path, since their own text refers to places in that file, and
    // are added to the list so that they count towards the exit code even when the document itself
    // has none.
    if (armory) {
        for (const ContentProblem& problem : checker.CheckArmory(*armory, *document)) {
            out << armoryPath << " " << problem.Text() << '\n';
            problems.push_back(problem);
        }
    }
    if (bestiary) {
        for (const ContentProblem& problem : checker.CheckBestiary(*bestiary, *document)) {
            out << bestiaryPath << " " << problem.Text() << '\n';
            problems.push_back(problem);
        }
    }
    if (problems.empty()) {
        out << documentPath << ": no problems\n";
        return OK;
    }
    err << documentPath << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    return PROBLEMS;
}

}  // namespace delvyn
