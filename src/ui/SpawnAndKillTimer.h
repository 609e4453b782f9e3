#pragma once
// Spawn() creates a copy of its template as a child of its node (scale 1, local position 0) and
// destroys the copy after timeToKill seconds. The template says how a copy is built.
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class SpawnAndKillTimer : public Behaviour {
public:
    using Template = std::function<void(Node& copy)>;

    SpawnAndKillTimer(Template makeCopy, float timeToKill);

    Node* Spawn();

    Template objectToSpawn;
    float timeToKill;

private:
    Sequence KillLater(NodeHandle copy);
    int spawned = 0;
};

}  // namespace delvyn
