#pragma once
// The top bar shared by the town, the runs and the shops. Its groups are switched by four
// layouts; its numbers are refreshed by the shops and rewards after every change. Its animator
// takes "slide_down" (into view) and "slide_up" (out of view). A World service.
//
//   topBar
//     expSection/{levelBadge/levelText, expBar/fill, nameText}
//     townNumbers/{coinIcon, coinsText, gemIcon, gemsText}
//     dungeonNumbers/{dungeonExpBar/{fill, runFill}, dungeonCoinIcon, dungeonCoinsText}
//     endlessStats/{scoreLabel, scoreText}
//     endlessNumbers/{blueCoinIcon, blueCoinsText, ticketIcon, ticketsText}
//     cardBackShopNumbers/{gemIcon, gemsText, ticketIcon, ticketsText}
//     settingsButton
//     bottomHalfCanvas/{trim, captionText}   (the caption says how far the next level is)
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

enum class TopBarLayout { Town, Dungeon, Endless, CardShop };

class NewTopBarController {
public:
    static constexpr float HEIGHT = 250.0f;
    static constexpr float DOWN_Y = -Scene::CANVAS_HEIGHT * 0.5f + HEIGHT * 0.5f;  // in view
    static constexpr float UP_Y = DOWN_Y - HEIGHT - 90.0f;                         // resting, out of view
    static constexpr float SLIDE_SECONDS = 0.35f;

    explicit NewTopBarController(Node& shellRoot);
    static NewTopBarController& Instance();

    void SetupTownTopBar(bool fromDungeon);
    void SetupDungeonTopBar();
    void SetupEndlessTopBar();
    void SetupCardShopTopBar();
    void SlideDownTopBar();
    void SlideUpTopBar();
    void ShowBottomCanvas();
    void HideBottomCanvas();
    void ResetTopBarPosition();

    void UpdateTownTopBar();
    void UpdateTownCoins();
    void UpdateTownGems();
    void UpdateShopTickets();
    void UpdateShopGems();

    TopBarLayout Layout() const { return layout; }
    Node& GetNode() const { return *bar; }
    Animator& Anim() const { return *anim; }
    Node& ExpSection() const { return *expSection; }
    Node& TownNumbers() const { return *townNumbers; }
    Node& DungeonNumbers() const { return *dungeonNumbers; }
    Node& EndlessStats() const { return *endlessStats; }
    Node& EndlessNumbers() const { return *endlessNumbers; }
    Node& CardBackShopNumbers() const { return *cardBackShopNumbers; }
    Node& BottomHalfCanvas() const { return *bottomHalfCanvas; }
    Node& DungeonExpBar() const;
    Node& SettingsButton() const { return *settingsButton; }

    // What the settings button does (the shell wires the settings popup here).
    void SetSettingsAction(std::function<void()> action) { settingsAction = std::move(action); }

private:
    void Build(Node& shellRoot);
    void ApplyLayout(TopBarLayout value);

    Node* bar = nullptr;
    Animator* anim = nullptr;
    Node* expSection = nullptr;
    Node* townNumbers = nullptr;
    Node* dungeonNumbers = nullptr;
    Node* endlessStats = nullptr;
    Node* endlessNumbers = nullptr;
    Node* cardBackShopNumbers = nullptr;
    Node* bottomHalfCanvas = nullptr;
    Node* settingsButton = nullptr;
    TopBarLayout layout = TopBarLayout::Town;
    std::function<void()> settingsAction;
};

}  // namespace delvyn
