/*
 * Takes PNG pictures of the running game without a window and reports what they were drawn
 * without. Start brings up the SDL libraries and the offscreen renderer at the first request and
 * keeps them for later ones. The command line and the console command both check the file name,
 * then go through Capture, and afterwards gather the missing names from the same renderer.
 */
#include "frontend/ScreenshotService.h"

#include <iostream>

#include "app/GameApp.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/SdlLibraries.h"
#include "platform/AutomationConsole.h"
#include "ui/SpriteResolver.h"

namespace delvyn {

ScreenshotService::ScreenshotService(GameApp& a) : app(a) {}

ScreenshotService::~ScreenshotService() {
    // The renderer goes first: its textures and fonts must be freed while SDL still runs, and the
    // libraries' destructor shuts SDL down.
    offscreen.reset();
    libraries.reset();
}

bool ScreenshotService::AcceptablePath(const std::string& path) {
    const std::string suffix = ".png";
    // The length test refuses a bare ".png"; "a.png" passes. A NUL byte would end the name early
    // wherever it is used as a C string.
    if (path.size() <= suffix.size() || path.find('\0') != std::string::npos) return false;
    return path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ScreenshotService::Start(std::string& error) {
    if (offscreen) return true;
    // Libraries that failed to start are kept, so later calls report the same error without a new
    // try; a renderer that failed is reset below and tried afresh.
    if (!libraries) libraries = std::make_unique<SdlLibraries>(true, false);
    if (!libraries->Ok()) {
        error = libraries->Error();
        return false;
    }
    offscreen = std::make_unique<OffscreenRenderer>(app.GetScene(), WIDTH, HEIGHT);
    if (!offscreen->Ok()) {
        error = std::string("no software renderer: ") + SDL_GetError();
        offscreen.reset();
        return false;
    }
    return true;
}

bool ScreenshotService::Capture(const std::string& path, std::string& error) {
    // SdlRenderer finds the picture catalogue through World::Current, so this game's world has to
    // be current before drawing.
    app.GetWorld().MakeCurrent();
    return Start(error) && offscreen->Capture(path, error);
}

int ScreenshotService::WriteRequested(const std::string& path) {
    if (path.empty()) return 0;
    std::string error;
    if (!AcceptablePath(path)) error = "the screenshot file must end in .png";
    else Capture(path, error);
    if (!error.empty()) {
        std::cerr << "delvyn: " << error << '\n';
        return 1;
    }
    for (const std::string& name : MissingPictures()) std::cerr << "delvyn: missing picture " << name << '\n';
    for (const std::string& node : SpriteResolver::BlankUnder(app.GetScene().Root())) {
        std::cerr << "delvyn: picture with no sprite at " << node << '\n';
    }
    return 0;
}

std::vector<std::string> ScreenshotService::MissingPictures() {
    std::string error;
    if (!Start(error)) return {};
    const auto missing = offscreen->Renderer().Resolver().MissingUnder(app.GetScene().Root());
    return {missing.begin(), missing.end()};
}

nlohmann::json ScreenshotService::Command(const nlohmann::json& request) {
    if (!request.contains("path") || !request["path"].is_string()) {
        return {{"ok", false}, {"error", "screenshot needs a \"path\" ending in .png."}};
    }
    const std::string path = request["path"].get<std::string>();
    if (!AcceptablePath(path)) return {{"ok", false}, {"error", "The screenshot path must end in .png."}};
    std::string error;
    if (!Capture(path, error)) return {{"ok", false}, {"error", error}};
    // What the picture was drawn without: names the manifest lacks, pictures no one gave a look,
    // icons the data folder lacks (drawn as placeholders) and font files that would not open.
    return {{"ok", true},
            {"path", path},
            {"missingPictures", MissingPictures()},
            {"blankPictures", SpriteResolver::BlankUnder(app.GetScene().Root())},
            {"missingIcons", offscreen->Pictures().MissingIcons()},
            {"missingFonts", offscreen->Fonts().Missing()}};
}

void ScreenshotService::InstallCommand() {
    if (AutomationConsole* console = app.GetWorld().TryGet<AutomationConsole>()) {
        // The command holds a pointer to this service, which must live as long as the console can
        // run it.
        console->AddCommand("screenshot", [this](const nlohmann::json& request) { return Command(request); });
    }
}

}  // namespace delvyn
