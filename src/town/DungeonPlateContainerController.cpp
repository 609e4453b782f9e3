/*
 * Takes ownership of one chosen plate, normal or endless, and eases it to the holder's centre in a
 * per-frame sequence before running the arrival action. Both Hold overloads clear the previous
 * plate, store the new one and pass its node to Take, which reparents it and starts Glide. At most
 * one of the two plate pointers is set at a time.
 */
#include "town/DungeonPlateContainerController.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "town/DungeonPlateController.h"
#include "town/EndlessDungeonPlateController.h"

namespace delvyn {

DungeonPlateContainerController::DungeonPlateContainerController(Node& parent) {
    root = &parent.AddChild("plateHolder");
    root->SetSize(DungeonPlateController::WIDTH, DungeonPlateController::HEIGHT);
    AttachTo(*root);
}

DungeonPlateContainerController::~DungeonPlateContainerController() = default;

void DungeonPlateContainerController::Hold(std::unique_ptr<DungeonPlateController> plate,
                                           std::function<void()> onArrived) {
    Clear();
    // The node is fetched before the move, which leaves `plate` empty; the node itself stays where
    // it is.
    Node& plateNode = plate->Root();
    dungeonPlate = std::move(plate);
    Take(plateNode, std::move(onArrived));
}

void DungeonPlateContainerController::Hold(std::unique_ptr<EndlessDungeonPlateController> plate,
                                           std::function<void()> onArrived) {
    Clear();
    Node& plateNode = plate->Root();
    endlessPlate = std::move(plate);
    Take(plateNode, std::move(onArrived));
}

void DungeonPlateContainerController::Take(Node& plateNode, std::function<void()> onArrived) {
    // Measured before SetParent, because the position is relative to the parent and changes
    // meaning with it.
    const Vec2 before = plateNode.WorldRect().Center();
    plateNode.SetParent(*root);
    plateNode.SetScale(1.0f);
    // Same place on screen under the new parent (the holder is neither scaled nor turned).
    const Vec2 holderCentre = root->WorldRect().Center();
    plateNode.SetPosition(before - holderCentre);
    gliding = true;
    StartSequence(Glide(plateNode.Handle(), std::move(onArrived)));
}

Sequence DungeonPlateContainerController::Glide(NodeHandle plate, std::function<void()> onArrived) {
    while (Node* moving = plate.Get()) {
        const Vec2 position = moving->Position();
        if (std::hypot(position.x, position.y) <= ARRIVED_DISTANCE) break;
        co_await NextFrame();
        // The plate may have been destroyed during the wait, so the handle is asked again.
        moving = plate.Get();
        if (!moving) co_return;
        Engine* engine = Engine::Instance();
        // At 1/60 s the step is about 0.133, so a plate 300 pixels away moves 40. From 0.125 s
        // upward the step is 1, which lands on the centre without overshooting.
        const float step = std::clamp((engine ? engine->DeltaTime() : 0.0f) * GLIDE_RATE, 0.0f, 1.0f);
        moving->SetPosition(moving->Position() + (Vec2{} - moving->Position()) * step);
    }
    gliding = false;
    if (plate.Get() && onArrived) onArrived();
}

void DungeonPlateContainerController::Clear() {
    // Ends a running glide first, so its arrival action does not fire for a plate that is gone.
    StopAllSequences();
    gliding = false;
    for (Node* held : {dungeonPlate ? &dungeonPlate->Root() : nullptr, endlessPlate ? &endlessPlate->Root() : nullptr}) {
        if (held) held->Destroy();
    }
    dungeonPlate.reset();
    endlessPlate.reset();
}

Node* DungeonPlateContainerController::HeldPlate() const {
    if (dungeonPlate) return &dungeonPlate->Root();
    if (endlessPlate) return &endlessPlate->Root();
    return nullptr;
}

}  // namespace delvyn
