/*
 * Keeps the rest card it is given, works out its healing for the lap once and writes that figure
 * on the card.
 */
#include "endless/EndlessCardRestController.h"

#include "common/TextFormat.h"
#include "platform/Scene.h"
#include "ui/RequireNode.h"

namespace delvyn {

void EndlessCardRestController::Setup(std::shared_ptr<const EndlessRestCard> restCard, const EndlessLap& lap) {
    card = std::move(restCard);
    healAmount = card->GetHealAmount(lap);
    RequireText(*node, "restArea/healText").SetText(WithThousands(healAmount));
}

}  // namespace delvyn
