#pragma once
// The menu of the training grounds, where the trainer sells the EXP boost: every level adds a tenth to the experience won from each defeated enemy. Built in code under the slide-out panel's content (node "expBoostMenu", laid out
// as BoostMenuController shows) and owned by the World: ExpBoostMenuController::Instance().
#include "ads/BoostMenuController.h"

namespace delvyn {

class ExpBoostMenuController : public BoostMenuController {
public:
    static constexpr const char* UPGRADE_SOUND = "Upgrade_Training";
    static constexpr BoostMenuLook LOOK = {
        "expBoostMenu", "TRAINING GROUNDS",
        "trainer",      "shopkeeper_trainer",
        "EXP",          "Every level adds 10% to the experience of every enemy you defeat in the dungeons."};

    ExpBoostMenuController(Node& parent, const BoostMenuCollaborators& with);
    static ExpBoostMenuController& Instance();

protected:
    int OwnedLevel() const override;
    int CoinPriceOf(int level) const override;
    int GemPriceOf(int level) const override;
    float PercentOf(int level) const override;
    void StoreLevel(int level) override;
    void CelebrateUpgrade(bool paidWithGems) override;
};

}  // namespace delvyn
