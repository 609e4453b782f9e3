#pragma once
// The run's one-shot effects: hears RunEvents::effect and throws a short burst of particles at the
// named node ("Defeat": dust and sparks where the fight was lost; "LevelUp": golden motes rising
// off the experience bar). An unknown name does nothing. Built with the run's services, which own
// it; the bursts free themselves once their particles are gone.
#include <string_view>

#include "platform/Connection.h"
#include "platform/scene/ParticleSettings.h"

namespace delvyn {

class Node;
class ParticleSystem;
struct RunEvents;

class RunEffects {
public:
    RunEffects(RunEvents& events, ParticleSystem& particles);

    // The look of a named effect, or none for a name the run does not know.
    static const ParticleSettings* SettingsFor(std::string_view name);

private:
    void Play(std::string_view name, Node& at);

    ParticleSystem& particles;
    Connection heard;
};

}  // namespace delvyn
