#pragma once
// Starts and stops the SDL libraries the front end uses (video, timer, TTF, PNG, and audio when
// asked). `offscreen` picks SDL's offscreen video driver, for pictures made without a display.
#include <string>

namespace delvyn {

class SdlLibraries {
public:
    SdlLibraries(bool offscreen, bool withAudio);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Ok() const { return ok; }
    bool AudioOk() const { return audioOk; }
    const std::string& Error() const { return error; }

private:
    bool ok = false;
    bool audioOk = false;
    std::string error;
};

}  // namespace delvyn
