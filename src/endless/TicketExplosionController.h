#pragma once
// The burst of tickets under the endless top bar while a shop checkpoint pays its tickets: one
// picture per ticket, at most PICTURES of them. The top bar owns it, with its node; the attempt
// shows it for a moment through the bar's counters.
//
//   ticketBurst
//     ticket1 ... ticket5
#include <vector>

#include "platform/Scene.h"

namespace delvyn {

class TicketExplosionController {
public:
    static constexpr int PICTURES = 5;

    explicit TicketExplosionController(Node& parent);

    // Hides every picture, shows the first min(count, PICTURES) and shows the burst.
    void ExplodeStart(int count);
    void TurnOff();

    bool IsShowing() const { return root->ActiveSelf(); }
    int PicturesShown() const;
    Node& Root() const { return *root; }

private:
    Node* root;
    std::vector<Node*> tickets;
};

}  // namespace delvyn
