#pragma once
// The card-back shop's numbers on the top bar: gems and tickets, counting to their new values.
// A World service.
#include "platform/scene/Node.h"
#include "ui/CountingNumber.h"

namespace delvyn {

class CardShopTopBarController {
public:
    // cardBackShopNumbers holds "gemsText" and "ticketsText".
    explicit CardShopTopBarController(Node& cardBackShopNumbers);
    static CardShopTopBarController& Instance();

    // Writes gems and tickets at once and remembers them as displayed.
    void SetupValues();
    void UpdateShopGems();
    void UpdateShopTickets();

    int DisplayGems() const { return gems.Remembered(); }
    int CurrentTickets() const { return tickets.Remembered(); }
    CountingNumber& Gems() { return gems; }
    CountingNumber& Tickets() { return tickets; }

private:
    CountingNumber gems;
    CountingNumber tickets;
};

}  // namespace delvyn
