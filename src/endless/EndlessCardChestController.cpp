/*
 * Fills a chest card's section from its record: the coins for the given lap are worked out once,
 * kept and shown, and the gear icon and count are hidden.
 */
#include "endless/EndlessCardChestController.h"

#include "common/TextFormat.h"
#include "platform/Scene.h"
#include "ui/RequireNode.h"

namespace delvyn {

void EndlessCardChestController::Setup(std::shared_ptr<const EndlessChestCard> chestCard, const EndlessLap& lap) {
    card = std::move(chestCard);
    coins = card->GetCoins(lap);
    RequireText(*node, "chestArea/coinText").SetText(WithThousands(coins));
    RequireNode(*node, "chestArea/gearIcon").SetActive(false);
    RequireNode(*node, "chestArea/gearCountText").SetActive(false);
}

}  // namespace delvyn
