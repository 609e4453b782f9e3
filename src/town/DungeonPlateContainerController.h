#pragma once
// Where the chosen dungeon's plate goes while its zone map is shown: the plate becomes the
// holder's child at scale 1, keeping where it was on screen, and glides to the holder's centre,
// each frame covering clamp(frame time × 8, 0, 1) of the way left, until it is within
// ARRIVED_DISTANCE of it. Then the holder runs the arrival action.
//
//   plateHolder
//     <the chosen plate>
#include <functional>
#include <memory>

#include "platform/Scene.h"

namespace delvyn {

class DungeonPlateController;
class EndlessDungeonPlateController;

class DungeonPlateContainerController : public Behaviour {
public:
    static constexpr float GLIDE_RATE = 8.0f;
    // Canvas pixels (a hundredth of a screen unit of 100 pixels).
    static constexpr float ARRIVED_DISTANCE = 1.0f;

    explicit DungeonPlateContainerController(Node& parent);
    ~DungeonPlateContainerController() override;

    void Hold(std::unique_ptr<DungeonPlateController> plate, std::function<void()> onArrived);
    void Hold(std::unique_ptr<EndlessDungeonPlateController> plate, std::function<void()> onArrived);
    // Destroys the held plate.
    void Clear();

    bool IsGliding() const { return gliding; }
    Node* HeldPlate() const;
    Node& Root() const { return *root; }

private:
    void Take(Node& plateNode, std::function<void()> onArrived);
    Sequence Glide(NodeHandle plate, std::function<void()> onArrived);

    Node* root;
    std::unique_ptr<DungeonPlateController> dungeonPlate;
    std::unique_ptr<EndlessDungeonPlateController> endlessPlate;
    bool gliding = false;
};

}  // namespace delvyn
