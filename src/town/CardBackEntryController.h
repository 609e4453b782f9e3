#pragma once
// One card back shown in the shop: the back itself (with its motion or particles) and its markers
// (worn, limited small and big, owned), tappable in a row and not on the card page. Owned by the
// shop page it sits on, with its node.
//
//   <name>
//     cardBack                      (the back's picture; see CardBackController)
//     equippedMarker, limitedMarker, bigLimitedMarker, ownedMarker
#include <functional>
#include <string>

#include "run/CardBackController.h"

namespace delvyn {

class Node;
class ParticleSystem;
struct CardBackSO;

class CardBackEntryController {
public:
    static constexpr float WIDTH = 220.0f;
    static constexpr float HEIGHT = 308.0f;

    CardBackEntryController(Node& parent, const std::string& name, float scale, ParticleSystem* particles);
    ~CardBackEntryController();

    void SetupInRow(const CardBackSO& cardBack, bool isEquipped, bool isPick, bool isOwned, std::function<void()> onTapAction);
    void SetupInSelect(const CardBackSO& cardBack, bool isEquipped);

    Node& Root() const { return *root; }
    const CardBackController& Display() const { return display; }

private:
    void Show(const CardBackSO& cardBack);

    Node* root;
    Node* back;
    Node* equippedMarker;
    Node* limitedMarker;
    Node* bigLimitedMarker;
    Node* ownedMarker;
    CardBackController display;
};

}  // namespace delvyn
