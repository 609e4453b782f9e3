#pragma once
// One day's tile on the login calendar: the day number and its reward (coins or gems, the
// picture growing with the amount). Today's tile stands full size and collects twice: its front,
// then, after it flips over, its back with the same reward again. Past days are smaller, checked
// and darkened; days to come are smaller. Owned by the calendar (DailyRewardContentController),
// which builds the tiles afresh each time it opens.
//
//   day<N>
//     dayLabel
//     coinSection/glow, coinSection/picture, coinSection/amountText
//     gemSection/glow, gemSection/picture, gemSection/amountText
//     claimImage, claimShield     (the shield on the back only)
//     darkOverlay
//     checkMark
//     collectButton/label
#include <string>

#include "profile/DailyRewardController.h"

namespace delvyn {

class DailyLoginController;
class NewTopBarController;
class Node;
class SoundCues;
class TweenRunner;

class RewardEntryController {
public:
    static constexpr float WIDTH = 180.0f;
    static constexpr float HEIGHT = 300.0f;
    static constexpr float OTHER_DAY_SCALE = 0.75f;
    static constexpr float FLIP_SECONDS = 0.3f;
    // The background of a coin front, a gem front and a back.
    static constexpr int COIN_BACKGROUND = 0;
    static constexpr int GEM_BACKGROUND = 1;
    static constexpr int BACK_BACKGROUND = 2;

    RewardEntryController(Node& parent, DailyLoginController& dailies, NewTopBarController& topBar, SoundCues& sounds,
                          TweenRunner& tweens);
    ~RewardEntryController();
    RewardEntryController(const RewardEntryController&) = delete;
    RewardEntryController& operator=(const RewardEntryController&) = delete;

    void Setup(const DailyLoginReward& front, const DailyLoginReward& back, int day);
    // The collect button: today's front, or its back once the tile has flipped.
    void CollectReward();

    Node& Root() const { return *root; }
    int Day() const { return day; }
    bool IsToday() const { return today; }
    bool ShowingBack() const { return showingBack; }
    bool CanCollect() const;
    int Background() const { return background; }
    const DailyLoginReward& Reward() const { return showingBack ? back : front; }

private:
    void ShowSide(const DailyLoginReward& reward, int backgroundIndex);
    void ShowBack();
    void Pay(const DailyLoginReward& reward);
    void Flip();

    DailyLoginController& dailies;
    NewTopBarController& topBar;
    SoundCues& sounds;
    TweenRunner& tweens;
    Node* root;
    Node* dayLabel;
    Node* coinSection;
    Node* gemSection;
    Node* claimImage;
    Node* claimShield;
    Node* darkOverlay;
    Node* checkMark;
    Node* collectButton;
    DailyLoginReward front;
    DailyLoginReward back;
    int day = 0;
    int background = COIN_BACKGROUND;
    bool today = false;
    bool showingBack = false;
};

}  // namespace delvyn
