#pragma once
// The gifts the backend hands out through the content document, in the document's order, and
// which of them the current player gets next: one not claimed under its name, not expired, and
// either for everybody or naming the player. A World service built beside the player service; the
// catalogue hands it every newly installed document's gifts.
#include <optional>
#include <vector>

#include "content/Gift.h"

namespace delvyn {

class Clock;
class PlayerController;

class GiftController {
public:
    GiftController(const PlayerController& players, const Clock& clock);
    static GiftController& Instance();

    void SetGifts(std::vector<Gift> gifts);
    const std::vector<Gift>& Gifts() const { return gifts; }

    std::optional<Gift> DoesPlayerGetGift() const;

private:
    bool IsFor(const Gift& gift, int playerID) const;

    const PlayerController& players;
    const Clock& clock;
    std::vector<Gift> gifts;
};

}  // namespace delvyn
