#pragma once
// The sheet of paper that slides up over the town with the quest board on it (one per World),
// and down again when closed. Opening sets the board up first (its rows, the day's first look,
// the town's markers). The daily rewards menu opens from here too once the game has it.
//
//   questRewardsMenu
//     shade
//     sheet
//       questMenu               (see QuestMenuController)
//       dailiesMenu             (see DailyRewardContentController)
//       closeButton/label
#include "platform/Scene.h"

namespace delvyn {

class DailyRewardContentController;
class PopupStack;
class QuestMenuController;
class SoundCues;
class TweenRunner;

class QuestRewardsMenuController {
public:
    static constexpr float SLIDE_SECONDS = 0.35f;

    QuestRewardsMenuController(Node& parent, PopupStack& popups, SoundCues& sounds, TweenRunner& tweens);
    ~QuestRewardsMenuController() = default;
    QuestRewardsMenuController(const QuestRewardsMenuController&) = delete;
    QuestRewardsMenuController& operator=(const QuestRewardsMenuController&) = delete;

    static QuestRewardsMenuController& Instance();

    // The board shown on the sheet; the sheet opens nothing before it is given one.
    void SetQuestMenu(QuestMenuController& menu) { questMenu = &menu; }
    // The calendar shown on the sheet; without one the calendar does not open.
    void SetDailiesMenu(DailyRewardContentController& menu) { dailiesMenu = &menu; }

    void OpenQuestMenu();
    void OpenDailiesMenu();
    void SlideUp();
    void SlideDown();
    // Called as the sheet settles: the calendar scrolls to today.
    void StartFixingRewardMenu();

    bool IsOpen() const { return open; }
    bool ShowingDailies() const { return open && showingDailies; }
    Node& Root() const { return *root; }
    // Where the board's page is built.
    Node& Sheet() const { return *sheet; }

private:
    PopupStack& popups;
    SoundCues& sounds;
    TweenRunner& tweens;
    Node* root;
    Node* sheet;
    Node* closeButton;
    QuestMenuController* questMenu = nullptr;
    DailyRewardContentController* dailiesMenu = nullptr;
    bool open = false;
    bool showingDailies = false;
};

}  // namespace delvyn
