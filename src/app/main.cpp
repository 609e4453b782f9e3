// Delvyn's entry point: parses the options, picks the platform and runs the frame loop.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/HeadlessPlatform.h"
#include "common/DebugLog.h"
#include "frontend/DesktopMain.h"
#include "frontend/ScreenshotService.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/ShippedData.h"
#include "platform/Scene.h"

namespace {

// Handles one command per input line until the console reports it is finished or the input ends;
// both ways out give exit code 0.
int RunAutomation(delvyn::GameApp& app) {
    // Answers go to stdout, one line each; everything else the game says goes to stderr.
    auto& console = app.GetWorld().Get<delvyn::AutomationConsole>();
    std::string line;
    // Finished is tested before reading, so after a closing command the loop ends without waiting
    // for another line.
    while (!console.Finished() && std::getline(std::cin, line)) {
        // Blank lines get no answer, so a driver that pairs answers with commands must not count
        // them.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // std::endl flushes, so a program on the other end of the pipe gets each answer before it
        // sends the next command.
        std::cout << console.HandleLine(line) << std::endl;
    }
    return 0;
}

int RunHeadless(const delvyn::AppOptions& options) {
    std::string error;
    auto platform = delvyn::MakeHeadlessPlatform(options, error);
    if (!platform) {
        std::cerr << "delvyn: " << error << '\n';
        return 1;
    }
    delvyn::GameApp app(std::move(*platform), options);
    delvyn::ScreenshotService screenshots(app);  // the console's "screenshot" and --screenshot
    // Installed before the automation loop starts, so that commands read there can use it.
    screenshots.InstallCommand();
    if (options.automation) return RunAutomation(app);
    app.RunFor(options.screenshotAfter);
    return screenshots.WriteRequested(options.screenshot);
}

}  // namespace

// Exit code 2 means the options could not be parsed; 1 means the shipped data or the headless
// platform could not be set up.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = delvyn::AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "delvyn: " << error << '\n';
        return 2;
    }
    // Answered before the shipped data is chosen, so the usage text does not depend on that data
    // being found.
    if (options->help) {
        std::cout << delvyn::AppOptions::Usage();
        return 0;
    }
    if (!delvyn::ShippedData::Choose(options->shippedDataDir, error)) {
        std::cerr << "delvyn: " << error << '\n';
        return 1;
    }
    if (options->headless) return RunHeadless(*options);
    return delvyn::RunDesktop(*options);
}
