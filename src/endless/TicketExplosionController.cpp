/*
 * Builds a fan of ticket pictures once, hidden, and afterwards only switches nodes on and off.
 * ExplodeStart chooses how many tickets show, and the root's switch governs the burst as a whole.
 */
#include "endless/TicketExplosionController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/UiKit.h"

namespace delvyn {

namespace {
constexpr float TICKET_SIZE = 96.0f;
constexpr float SPREAD = 84.0f;       // between neighbouring tickets
constexpr float FAN_DEGREES = 12.0f;  // each ticket leans a little further out
constexpr float FAN_DROP = 10.0f;     // and sits a little lower, like a fanned hand
}  // namespace

TicketExplosionController::TicketExplosionController(Node& parent) {
    root = &parent.AddChild("ticketBurst");
    root->SetSize(SPREAD * PICTURES, TICKET_SIZE * 1.5f);
    for (int i = 0; i < PICTURES; ++i) {
        Node& ticket = UiKit::Icon(*root, "ticket" + std::to_string(i + 1), "icon_ticket", {TICKET_SIZE, TICKET_SIZE});
        // Signed distance from the middle ticket: five pictures give -2, -1, 0, 1, 2. The first
        // one therefore sits at x -168, y 20, turned by -24 degrees.
        const float offset = static_cast<float>(i) - static_cast<float>(PICTURES - 1) * 0.5f;
        ticket.SetPosition(offset * SPREAD, std::abs(offset) * FAN_DROP);
        ticket.SetRotation(offset * FAN_DEGREES);
        tickets.push_back(&ticket);
    }
    root->SetActive(false);
}

void TicketExplosionController::ExplodeStart(int count) {
    // Clears the last burst first; otherwise a burst of 2 after one of 5 would still show 5.
    for (Node* ticket : tickets) ticket->SetActive(false);
    // A count of 8 shows 5 tickets, and a negative count none.
    const int shown = std::clamp(count, 0, PICTURES);
    for (int i = 0; i < shown; ++i) tickets[static_cast<size_t>(i)]->SetActive(true);
    root->SetActive(true);
    root->SetAsLastSibling();
}

void TicketExplosionController::TurnOff() { root->SetActive(false); }

int TicketExplosionController::PicturesShown() const {
    return static_cast<int>(std::count_if(tickets.begin(), tickets.end(), [](Node* t) { return t->ActiveSelf(); }));
}

}  // namespace delvyn
