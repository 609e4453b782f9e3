#pragma once
// One row of the endless leaderboard: the top three places wear their pictures instead of a
// number, every other place writes its rank with a full stop and moves the name along by how much
// wider than usual that number is. Then the name, the card back the player wears (face up) and
// the score. Owned by the leaderboard, with its node.
//
//   <name>                       (WIDTH x HEIGHT; x below is measured from its left edge)
//     topPlace1, topPlace2, topPlace3
//     rankText                   (from x = RANK_X)
//     nameText                   (from x = STARTING_X_NAME, or + TOP_PLACE_NAME_SHIFT)
//     cardBack                   (see CardBackController)
//     scoreText
#include <string>

#include "platform/scene/Node.h"
#include "profile/ScoreLeaderboard.h"
#include "run/CardBackController.h"

namespace delvyn {

class ParticleSystem;
struct CardBackSO;

class EndlessLeaderboardEntryController {
public:
    static constexpr float WIDTH = 900.0f;
    static constexpr float HEIGHT = 120.0f;
    static constexpr float RANK_X = 28.0f;
    static constexpr float STARTING_X_NAME = 120.0f;
    // How wide a rank text of the usual length ("9.") is, which leaves the name where it starts.
    static constexpr float STARTING_RANK_WIDTH = 43.75f;
    static constexpr float TOP_PLACE_NAME_SHIFT = 30.0f;
    static constexpr float NAME_WIDTH = 430.0f;
    static constexpr float RANK_FONT = 40.0f;

    EndlessLeaderboardEntryController(Node& parent, const std::string& name, ParticleSystem* particles);
    ~EndlessLeaderboardEntryController();
    EndlessLeaderboardEntryController(const EndlessLeaderboardEntryController&) = delete;
    EndlessLeaderboardEntryController& operator=(const EndlessLeaderboardEntryController&) = delete;

    void Setup(int rank, const ScoreLeaderboard& scoreEntry, const CardBackSO& cardBack);

    int Rank() const { return rank; }
    const ScoreLeaderboard& Entry() const { return entry; }
    // Which of the three top-place pictures shows (1 to 3), or 0.
    int TopPlaceShown() const;
    const std::string& RankText() const;
    // The rank text's preferred width (0 for the top three).
    float RankWidth() const;
    const std::string& NameText() const;
    const std::string& ScoreText() const;
    // The name's left edge and width, from the row's left edge.
    float NameX() const;
    float NameWidth() const { return nameText->Size().x; }
    int CardBackID() const { return display.CardBackID(); }
    Node& Root() const { return *root; }

private:
    void PlaceName(float x, float width);

    Node* root;
    Node* topPlaces[3];
    Node* rankText;
    Node* nameText;
    Node* back;
    Node* scoreText;
    CardBackController display;
    int rank = 0;
    ScoreLeaderboard entry;
};

}  // namespace delvyn
