#pragma once
// One card back shown in the shop: the back itself (its motion or particles start a moment after
// it is put on) and its markers (worn, limited small and big, owned), tappable in a row and not on
// the card page. Owned by the shop page it sits on, with its node.
//
//   <name>
//     cardBack                      (the back's picture; see CardBackController)
//     equippedMarker, limitedMarker, bigLimitedMarker, ownedMarker
#include <functional>
#include <string>

#include "platform/Sequence.h"
#include "run/CardBackController.h"

namespace delvyn {

class Node;
class ParticleSystem;
struct CardBackSO;

class CardBackEntryController : public SequenceOwner {
public:
    static constexpr float SHOW_DELAY = 0.2f;
    static constexpr float WIDTH = 220.0f;
    static constexpr float HEIGHT = 308.0f;

    CardBackEntryController(Node& parent, const std::string& name, float scale, ParticleSystem* particles);
    ~CardBackEntryController() override;

    void SetupInRow(const CardBackSO& cardBack, bool isEquipped, bool isPick, bool isOwned,
                    std::function<void()> onTapAction);
    void SetupInSelect(const CardBackSO& cardBack, bool isEquipped);

    Node& Root() const { return *root; }
    const CardBackController& Display() const { return display; }

private:
    void Show(const CardBackSO& cardBack);
    Sequence ShowEffects();

    Node* root;
    Node* back;
    Node* equippedMarker;
    Node* limitedMarker;
    Node* bigLimitedMarker;
    Node* ownedMarker;
    CardBackController display;
};

}  // namespace delvyn
