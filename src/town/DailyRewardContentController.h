#pragma once
// The login calendar's page on the quest board's sliding sheet: the streak, and a row of day
// tiles around today (days 1 to 25 for a young streak, else ten days back and fourteen ahead),
// scrolled so that today's tile stands in the middle. Built afresh each time it opens. One per
// World, beside the quest board; the sheet (QuestRewardsMenuController) opens it.
//
//   dailiesMenu
//     headerText
//     streakText
//     row
//       content
//         day<N>              (see RewardEntryController)
//     hintText
#include <memory>
#include <vector>

#include "platform/Scene.h"

namespace delvyn {

class DailyLoginController;
class NewTopBarController;
class RewardEntryController;
class SoundCues;
class TweenRunner;

class DailyRewardContentController {
public:
    static constexpr int DAYS_SHOWN = 25;
    static constexpr int DAYS_BEFORE = 10;
    static constexpr float TILE_SPACING = 200.0f;
    static constexpr float ROW_WIDTH = 1000.0f;
    // A streak of one or none starts the row this far in.
    static constexpr float YOUNG_STREAK_PADDING = 270.0f;

    DailyRewardContentController(Node& parent, DailyLoginController& dailies, NewTopBarController& topBar,
                                 SoundCues& sounds, TweenRunner& tweens);
    ~DailyRewardContentController();
    DailyRewardContentController(const DailyRewardContentController&) = delete;
    DailyRewardContentController& operator=(const DailyRewardContentController&) = delete;
    static DailyRewardContentController& Instance();

    // Rebuilds the tiles for the streak as it stands (the sheet's close button is the way out).
    void Setup();
    // Scrolls the row so that today's tile stands in the middle; tiles beyond the row hide.
    void MoveToCurrentDay();

    Node& Root() const { return *root; }
    const std::vector<std::unique_ptr<RewardEntryController>>& Tiles() const { return tiles; }
    RewardEntryController* Today() const;
    int FirstDayShown() const;

private:
    DailyLoginController& dailies;
    NewTopBarController& topBar;
    SoundCues& sounds;
    TweenRunner& tweens;
    Node* root;
    Node* streakText;
    Node* content;
    std::vector<std::unique_ptr<RewardEntryController>> tiles;
};

}  // namespace delvyn
