#pragma once
// Adds the presentation shell to a world that already has its engine, scene and settings: the
// audio player and sound catalogue (on the world's AudioDevice, or a silent one that knows the
// built-in clips), the tap blocker, the black overlay, the slide-out screen, the top and bottom
// bars, the attack animations, the settings popup and the hidden log panel.
#include <string>

#include "assets/audio/AudioIndex.h"

namespace delvyn {

class ShellRequests;
class World;

// The shell's widgets ask `requests` for what lies above them; it must outlive the world.
void AddShellServices(World& world, ShellRequests& requests);

class ShellServices {
public:
    // Where the built clips are: the data folder's audio/.
    static std::string AudioFolder();
    // The index of the built clips; empty (logged) when it cannot be read.
    static AudioIndex LoadAudioIndex(const std::string& folder = AudioFolder());
    static std::vector<std::string> Names(const std::vector<AudioClipEntry>& entries);
};

}  // namespace delvyn
