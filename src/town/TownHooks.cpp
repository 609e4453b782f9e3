#include "town/TownHooks.h"

#include "platform/World.h"

namespace delvyn {

TownHooks& TownHooks::Instance() { return delvyn::Instance<TownHooks>(); }

TownHooks* TownHooks::Find() {
    World* world = World::Current();
    return world ? world->TryGet<TownHooks>() : nullptr;
}

void TownHooks::Sfx(std::string_view baseName, int priority, float delay) const {
    if (playSfx) playSfx(baseName, priority, delay);
}

void TownHooks::MoveToNextStep() const { Run(moveToNextStep); }

void TownHooks::Run(const std::function<void()>& hook) {
    if (hook) hook();
}

bool TownHooks::Ask(const std::function<bool()>& question) { return question && question(); }

}  // namespace delvyn
