/*
 * Writes the player's experience, level, coins and gems into the nodes handed to the constructor.
 * Each refresh asks the current World for the player again and does nothing when there is none.
 * The Setup methods write coins and gems at once, while the coin and gem updates count towards the
 * new values; UpdateExperience keeps both experience bars, the level and the caption in step. The
 * nodes are looked up once and kept by address, so they must outlive the controller.
 */
#include "shell/TownTopBarController.h"

#include <algorithm>

#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {

const Player* CurrentPlayer() {
    World* world = World::Current();
    PlayerController* players = world ? world->TryGet<PlayerController>() : nullptr;
    return players ? players->GetCurrentPlayer() : nullptr;
}

// Gives 0 without a world or a catalogue; ExperienceFill and NextLevelCaption both take 0 or less
// to mean there is no next level to fill towards.
int RequiredExperience(const Player& player) {
    World* world = World::Current();
    const AssetStorage* catalogue = world ? world->TryGet<AssetStorage>() : nullptr;
    return catalogue ? catalogue->GetExpRequiredByLevel(player.Level) : 0;
}

float ExperienceFill(const Player& player) {
    const int required = RequiredExperience(player);
    // Keeps the division away from zero. The casts keep the fraction: 150 of 200 gives 0.75, where
    // int division would give 0, and experience beyond the need stops at 1.
    if (required <= 0) return 0.0f;
    return std::clamp(static_cast<float>(player.Experience) / static_cast<float>(required), 0.0f, 1.0f);
}

// The image that fills is the bar's "fill" child or, when it has none, the bar's own; ExpFill
// looks it up the same way.
void SetFill(Node& bar, float fill) {
    Node* fillNode = bar.FindChild("fill");
    Image& image = fillNode ? RequireImage(*fillNode, "") : RequireImage(bar, "");
    image.fill = fill;
}

}  // namespace

TownTopBarController::TownTopBarController(Node& expSection, Node& townNumbers, Node& dungeonNumbers, Node& bottomCanvas)
    : expBar(&RequireNode(expSection, "expBar")),
      dungeonExpBar(&RequireNode(dungeonNumbers, "dungeonExpBar")),
      levelText(&RequireText(expSection, "levelBadge/levelText")),
      captionText(&RequireText(bottomCanvas, "captionText")),
      coins(RequireText(townNumbers, "coinsText")),
      dungeonCoins(RequireText(dungeonNumbers, "dungeonCoinsText")),
      gems(RequireText(townNumbers, "gemsText")) {}

TownTopBarController& TownTopBarController::Instance() { return delvyn::Instance<TownTopBarController>(); }

void TownTopBarController::SetupValues(bool fromDungeon) {
    const Player* player = CurrentPlayer();
    if (!player) return;
    if (fromDungeon) ShowCaption(*player);  // the run's bar owns the fill on the way back
    else UpdateExperience();
    gems.Show(player->Gems);
    coins.Show(player->Coins);
    levelText->SetText(std::to_string(player->Level));
}

void TownTopBarController::UpdateExperience() {
    const Player* player = CurrentPlayer();
    if (!player) return;
    const float fill = ExperienceFill(*player);
    SetFill(*expBar, fill);
    SetFill(*dungeonExpBar, fill);
    levelText->SetText(std::to_string(player->Level));
    ShowCaption(*player);
}

void TownTopBarController::ShowCaption(const Player& player) {
    captionText->SetText(NextLevelCaption(player.Experience, RequiredExperience(player), player.Level));
}

std::string TownTopBarController::NextLevelCaption(int experience, int required, int level) {
    if (required <= 0) return "THE HIGHEST LEVEL: EVERY FOE KNOWS YOUR NAME";
    // Stops at zero: 350 of 1200 at level 3 leaves 850 to level 4, and 1300 of 1200 leaves 0.
    const int left = std::max(0, required - experience);
    return WithThousands(left) + " EXP TO LEVEL " + std::to_string(level + 1);
}

void TownTopBarController::SetupDungeonValues() {
    if (const Player* player = CurrentPlayer()) dungeonCoins.Show(player->Coins);
}

void TownTopBarController::UpdateTownCoins() {
    const Player* player = CurrentPlayer();
    if (!player) return;
    // Both counters get the same target, so the town and the run agree on the coins.
    coins.CountTo(player->Coins);
    dungeonCoins.CountTo(player->Coins);
}

void TownTopBarController::UpdateTownGems() {
    if (const Player* player = CurrentPlayer()) gems.CountTo(player->Gems);
}

// Reading the town bar is enough, because SetFill is given the same value for both bars. Without
// an image the answer is 0.
float TownTopBarController::ExpFill() const {
    const Node* fillNode = expBar->FindChild("fill");
    const Image* image = fillNode ? fillNode->GetImage() : expBar->GetImage();
    return image ? image->fill : 0.0f;
}

}  // namespace delvyn
