/*
 * Checks an endless file from the command line by reading it as the game's content is read and
 * printing what the reader complains of. Run parses the arguments, fills in default paths, then
 * loads the endless file, the campaign document and the picture manifest in that order. A failure
 * in these steps ends with CANNOT_RUN, so PROBLEMS is returned only for faults found in the
 * endless file itself.
 */
#include "endless/EndlessCheckCommand.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "content/ContentCheckCommand.h"
#include "content/ContentDocument.h"
#include "content/PictureManifest.h"
#include "endless/EndlessContent.h"
#include "platform/Json.h"

namespace delvyn {

namespace {

std::optional<Json> ReadJsonFile(const std::string& path, std::string& error) {
    std::error_code failure;
    std::ifstream file(path, std::ios::binary);
    // On some systems a directory opens as a stream without an error, so it is tested for
    // separately. The error_code form keeps the test from throwing.
    if (std::filesystem::is_directory(path, failure) || !file) {
        error = path + ": cannot read the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::optional<Json> parsed = ParseJson(text.str());
    if (!parsed) error = path + ": not well-formed JSON";
    return parsed;
}

// A bare file name has no parent folder, so "." stands in: "endless.json" gives "content.json",
// and "data/endless.json" gives "data/content.json".
std::string ContentBeside(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    return (folder / "content.json").lexically_normal().string();
}

}  // namespace

const char* EndlessCheckCommand::Usage() {
    return "usage: delvyn-content check-endless FILE [--content PATH] [--manifest PATH]";
}

int EndlessCheckCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] != NAME) {
        err << Usage() << '\n';
        return ContentCheckCommand::CANNOT_RUN;
    }
    std::string path;
    std::string contentPath;
    std::string manifestPath;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // The option takes whatever argument follows as its path, even one that starts with a
        // dash; if an option is repeated, the last path counts.
        const bool takesPath = args[i] == "--content" || args[i] == "--manifest";
        if (takesPath && i + 1 >= args.size()) {
            err << args[i] << " needs a path\n" << Usage() << '\n';
            return ContentCheckCommand::CANNOT_RUN;
        }
        if (args[i] == "--content") {
            contentPath = args[++i];
        } else if (args[i] == "--manifest") {
            manifestPath = args[++i];
        } else if (path.empty() && !args[i].empty() && args[i][0] != '-') {
            path = args[i];
        } else {
            // A second file name ends up here too, since path is already filled, as do unknown
            // options and empty arguments.
            err << "unexpected argument " << args[i] << '\n' << Usage() << '\n';
            return ContentCheckCommand::CANNOT_RUN;
        }
    }
    if (path.empty()) {
        err << Usage() << '\n';
        return ContentCheckCommand::CANNOT_RUN;
    }
    if (contentPath.empty()) contentPath = ContentBeside(path);
    if (manifestPath.empty()) manifestPath = ContentCheckCommand::ManifestBeside(path);

    std::string error;
    std::optional<Json> document = ReadJsonFile(path, error);
    // The campaign is read only if the endless file could be, so error holds the message of the
    // first file that failed.
    std::optional<Json> campaign = document ? ReadJsonFile(contentPath, error) : std::nullopt;
    if (!document || !campaign) {
        err << error << '\n';
        return ContentCheckCommand::CANNOT_RUN;
    }
    std::vector<ContentProblem> campaignProblems;
    std::shared_ptr<ContentDocument> catalogue = ContentDocument::Read(*campaign, campaignProblems);
    // Endless records refer to campaign records by ID, so a campaign with problems would cause
    // misleading complaints about the endless file; the command stops instead.
    if (!catalogue || !campaignProblems.empty()) {
        err << contentPath << ": the campaign document does not read (" << campaignProblems.size()
            << " problems); see `delvyn-content check " << contentPath << "`\n";
        return ContentCheckCommand::CANNOT_RUN;
    }
    std::optional<std::vector<Sprite>> pictures = PictureManifest::Load(manifestPath, &error);
    if (!pictures) {
        err << "picture manifest: " << error << " (give one with --manifest PATH)\n";
        return ContentCheckCommand::CANNOT_RUN;
    }

    std::vector<ContentProblem> problems;
    // The returned content is not needed, as the problem list alone decides the exit code.
    EndlessContent::Read(*document, *catalogue, problems, &*pictures);
    for (const ContentProblem& problem : problems) out << problem.Text() << '\n';
    if (problems.empty()) {
        out << path << ": no problems\n";
        return ContentCheckCommand::OK;
    }
    // The problems go to out and their count to err, so redirected output holds just the list.
    err << path << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    return ContentCheckCommand::PROBLEMS;
}

}  // namespace delvyn
