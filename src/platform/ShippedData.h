#pragma once
// The folder of files the game ships with and only reads: content, art manifest and icons, built
// sounds and music, fonts, online and server settings. It is found once per process: the folder
// given with --data, else a `share/delvyn` folder beside the executable or up to two folders above
// it (the build folder's staged copy for the game, its tests and tools; `<prefix>/share/delvyn`
// for an installed `<prefix>/bin/delvyn`). A folder counts when it holds the MARKER file.
// The player's own files live elsewhere (DataFolder).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace delvyn {

class ShippedData {
public:
    // Written by the build into every data folder; holds the version the files were made for.
    static constexpr const char* MARKER = "data-version.txt";
    static constexpr int LEVELS_ABOVE = 2;

    // The folders tried for an executable in `executableFolder`, nearest first.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executableFolder);
    // `overrideDir` when given (it must hold the marker), else the first candidate that does. None,
    // with a sentence naming the folders tried in `error`, when there is no data folder.
    static std::optional<std::filesystem::path> Locate(const std::string& overrideDir,
                                                       const std::filesystem::path& executableFolder, std::string& error);
    static bool IsDataFolder(const std::filesystem::path& folder);
    // The running program's folder (from /proc/self/exe); empty when it cannot be read.
    static std::filesystem::path ExecutableFolder();

    // Settles the process's folder at start-up (--data, or beside the executable). False, with the
    // reason in `error`, when no data folder is found; the folder is then left unsettled.
    static bool Choose(const std::string& overrideDir, std::string& error);
    // The process's folder; settled on first use beside the executable when Choose was not called.
    // When none is found it is the nearest candidate, so that every read names a sensible path.
    static std::filesystem::path Folder();
    // A file or folder inside it, e.g. Path("content/content.json").
    static std::string Path(const std::string& relative);
};

}  // namespace delvyn
