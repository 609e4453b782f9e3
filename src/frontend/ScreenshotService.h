#pragma once
// Pictures of the running game without a display: the automation console's "screenshot" command
//   {"cmd":"screenshot","path":"out/town.png"}
//     ->  {"ok":true,"path":...,"missingPictures":[...],"missingIcons":[...],"missingFonts":[...]}
// and the --screenshot FILE --after SECONDS option. SDL is started (offscreen driver, software
// renderer) only when the first picture is asked for.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace delvyn {

class GameApp;
class OffscreenRenderer;
class SdlLibraries;

class ScreenshotService {
public:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;

    explicit ScreenshotService(GameApp& app);
    ~ScreenshotService();
    ScreenshotService(const ScreenshotService&) = delete;
    ScreenshotService& operator=(const ScreenshotService&) = delete;

    // Adds "screenshot" to the app's automation console.
    void InstallCommand();
    // Writes a PNG of the current frame; false with the reason in `error`.
    bool Capture(const std::string& path, std::string& error);
    // Writes the --screenshot picture when one was asked for; the process's exit code (1 when the
    // picture could not be written, with the reason on standard error).
    int WriteRequested(const std::string& path);
    // The picture names that active images under the scene's root ask for and that do not exist.
    std::vector<std::string> MissingPictures();

    // A file name the command accepts: a .png path without NUL bytes.
    static bool AcceptablePath(const std::string& path);

private:
    bool Start(std::string& error);
    nlohmann::json Command(const nlohmann::json& request);

    GameApp& app;
    std::unique_ptr<SdlLibraries> libraries;
    std::unique_ptr<OffscreenRenderer> offscreen;
};

}  // namespace delvyn
