#pragma once
// Dresses one card with a card back: the back's picture on the card's back node, and a display
// object under it built from the back's template (a plain picture, an animated overlay or a
// particle emitter) with the behaviour that starts and stops it. Setup replaces whatever was
// there. Used by every card that shows a back (the run's cards, the shop's entries); owned by that
// card, with the display object's node under the card's back node.
//
// Node tree under the host:
//   cardBackDisplay                     (the template; GenericCardBackController or a subclass)
//     cardBackDisplay/shine             (animated: the looping overlay with its animator)
//     cardBackDisplay/particles         (particle: the emitter, off until the card shows)
#include <memory>
#include <vector>

#include "platform/scene/NodeHandle.h"
#include "run/CardBackType.h"

namespace delvyn {

class GenericCardBackController;
class Node;
class ParticleEmitter;
class ParticleSystem;
struct CardBackSO;

class CardBackController {
public:
    // `host` is the card's back node (its image shows the back's picture). Without a particle
    // system a particle back shows its picture only.
    CardBackController(Node& host, ParticleSystem* particles);
    ~CardBackController();
    CardBackController(const CardBackController&) = delete;
    CardBackController& operator=(const CardBackController&) = delete;

    void Setup(const CardBackSO& cardBack);
    void ClearBacks();
    void CardShowing();
    void CardHide();
    void TurnOnSorting();
    void TurnOffSorting();
    CardBackType GetCardBackType() const;

    // The id of the back now shown (-1 before Setup), and its behaviour (null before Setup).
    int CardBackID() const { return cardBackID; }
    GenericCardBackController* Display() const { return display.get(); }

private:
    void BuildAnimated(Node& object, const CardBackSO& cardBack);
    void BuildParticles(Node& object, const CardBackSO& cardBack);

    Node& host;
    ParticleSystem* particles;
    NodeHandle object;
    std::unique_ptr<GenericCardBackController> display;
    std::vector<std::unique_ptr<ParticleEmitter>> emitters;
    int cardBackID = -1;
};

}  // namespace delvyn
