/*
 * Finds the current world's hooks and calls the argument-free ones only after Filled has passed
 * them, since calling an empty std::function would throw. Find tolerates a missing world.
 */
#include "town/TownHooks.h"

#include "platform/EmptyHook.h"
#include "platform/World.h"

namespace delvyn {

TownHooks& TownHooks::Instance() { return delvyn::Instance<TownHooks>(); }

TownHooks* TownHooks::Find() {
    World* world = World::Current();
    return world ? world->TryGet<TownHooks>() : nullptr;
}

void TownHooks::Run(const std::function<void()>& hook, std::string_view name) {
    if (Filled(hook, name)) hook();
}

bool TownHooks::Ask(const std::function<bool()>& question, std::string_view name) {
    return Filled(question, name) && question();
}

}  // namespace delvyn
