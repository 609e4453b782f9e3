/*
 * Builds short-lived child nodes from a callback, each with its own sequence that destroys it
 * later.
 */
#include "ui/SpawnAndKillTimer.h"

#include <string>

namespace delvyn {

SpawnAndKillTimer::SpawnAndKillTimer(Template makeCopy, float seconds)
    : objectToSpawn(std::move(makeCopy)), timeToKill(seconds) {}

Node* SpawnAndKillTimer::Spawn() {
    Node* parent = GetNode();
    if (!parent) return nullptr;
    Node& copy = parent->AddChild("spawned" + std::to_string(++spawned));
    if (objectToSpawn) objectToSpawn(copy);
    // Set after the template has run, so a scale or position it gave the copy's root is
    // overridden.
    copy.SetScale(1.0f);
    copy.SetPosition(0, 0);
    StartSequence(KillLater(copy.Handle()));
    return &copy;
}

Sequence SpawnAndKillTimer::KillLater(NodeHandle copy) {
    co_await Wait(timeToKill);
    if (Node* alive = copy.Get()) alive->Destroy();
}

}  // namespace delvyn
