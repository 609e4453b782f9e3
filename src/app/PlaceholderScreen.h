#pragma once
// A small stand-in screen that shows the shell working end to end until the landing screen and
// the town are in: "landing" with a start button that opens "town", which can go back.
#include "platform/Scene.h"

namespace delvyn {

class PlaceholderScreen : public Behaviour {
public:
    explicit PlaceholderScreen(Scene& scene);

    static constexpr float FADE_SECONDS = 0.5f;

private:
    Sequence ShowTown();
    Sequence ShowLanding();

    Node* landing = nullptr;
    Node* town = nullptr;
    Node* statusText = nullptr;
};

}  // namespace delvyn
