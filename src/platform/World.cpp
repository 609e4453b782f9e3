#include "platform/World.h"

#include <stdexcept>
#include <string>

#include "platform/Scheduler.h"

namespace delvyn {

namespace {
thread_local World* currentWorld = nullptr;
}

World::World() : previous(currentWorld) { currentWorld = this; }

World::~World() {
    // Services go in reverse order of construction, while this world is still current so that
    // their destructors can reach the services built before them.
    World* outer = previous;
    currentWorld = this;
    while (!owned.empty()) owned.pop_back();
    lookup.clear();
    currentWorld = outer;
    if (outer) {
        if (Scheduler* scheduler = outer->TryGet<Scheduler>()) SetCurrentScheduler(scheduler);
    } else {
        SetCurrentScheduler(nullptr);
    }
}

World* World::Current() { return currentWorld; }

void World::MakeCurrent() {
    currentWorld = this;
    SetCurrentScheduler(TryGet<Scheduler>());
}

void World::Register(std::type_index type, void* ptr, std::unique_ptr<HolderBase> holder) {
    owned.push_back(std::move(holder));
    lookup[type] = ptr;
    if (type == std::type_index(typeid(Scheduler)) && currentWorld == this) {
        SetCurrentScheduler(static_cast<Scheduler*>(ptr));
    }
}

void World::Missing(const char* typeName) { throw std::logic_error(std::string("the world has no service ") + typeName); }

}  // namespace delvyn
