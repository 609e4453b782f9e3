#pragma once
// A full-screen transparent node that swallows every tap while on, so nothing can be started
// while a panel moves. It starts off. A World service: TapBlocker::Instance().
#include "platform/scene/Node.h"

namespace delvyn {

class TapBlocker {
public:
    explicit TapBlocker(Scene& scene);
    static TapBlocker& Instance();

    void TurnOn();
    void TurnOff();
    bool IsOn() const;
    Node& GetNode() const { return *node; }

private:
    Node* node;
};

}  // namespace delvyn
