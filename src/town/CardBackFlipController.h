#pragma once
// Turns the card-back shop's shown card over when the player browses the owned backs: it narrows
// to an edge, the next back is put on at the midpoint, and it widens again; the page's taps wait
// until it is done. Without a frame loop (a bare test world) the change happens at once. Owned by
// the shop, attached to the shown card's holder.
#include <functional>

#include "platform/scene/Behaviour.h"

namespace delvyn {

class Node;
class SoundCues;

class CardBackFlipController : public Behaviour {
public:
    static constexpr float HALF_SECONDS = 0.15f;
    static constexpr int STEPS_PER_HALF = 6;

    CardBackFlipController(Node& holder, SoundCues& sounds, std::function<void()> midFlip,
                           std::function<void()> afterFlip);

    void Flip();
    bool IsFlipping() const { return flipping; }

protected:
    void OnDisable() override;

private:
    Sequence Turn();

    Node& holder;
    SoundCues& sounds;
    std::function<void()> midFlip;
    std::function<void()> afterFlip;
    bool flipping = false;
};

}  // namespace delvyn
