#pragma once
// A stand-in town (scene node "town") that the login leads to until the real town is built into
// the game: the landing screen sets it up when the portal has faded out. When the scene already
// has a "town", it builds nothing and stays out of the way.
#include "platform/Scene.h"

namespace delvyn {

class PlaceholderScreen : public Behaviour {
public:
    explicit PlaceholderScreen(Scene& scene);

    bool HasTown() const { return town != nullptr; }
    void ShowTown();

private:
    Node* town = nullptr;
};

}  // namespace delvyn
