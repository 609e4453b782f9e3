#pragma once
// The menu of Vozur's cart, where Vozur sells the coin boost: every level adds a tenth to the coins found on treasure cards. Built in code under the slide-out panel's content (node "coinBoostMenu", laid out
// as BoostMenuController shows) and owned by the World: CoinBoostMenuController::Instance().
#include "ads/BoostMenuController.h"

namespace delvyn {

class CoinBoostMenuController : public BoostMenuController {
public:
    static constexpr const char* UPGRADE_SOUND = "Vozur_Upgrade";
    static constexpr BoostMenuLook LOOK = {
        "coinBoostMenu", "VOZUR'S CART",
        "cart",          "shopkeeper_vozur",
        "COINS",         "Every level adds 10% to the coins you find on treasure cards in the dungeons."};

    CoinBoostMenuController(Node& parent, const BoostMenuCollaborators& with);
    static CoinBoostMenuController& Instance();

protected:
    int OwnedLevel() const override;
    int CoinPriceOf(int level) const override;
    int GemPriceOf(int level) const override;
    float PercentOf(int level) const override;
    void StoreLevel(int level) override;
    void CelebrateUpgrade(bool paidWithGems) override;
};

}  // namespace delvyn
