/*
 * Lays out one leaderboard row: a medal or a rank number, then the name, a card back and the
 * score. The constructor places the fixed parts, and Setup fills them and shifts the name to suit
 * whatever stands before it. Horizontal places are kept as distances from the row's left edge and
 * turned into node centres where they are used. The row owns its node and removes it when
 * destroyed.
 */
#include "town/EndlessLeaderboardEntryController.h"

#include "platform/scene/NodeHandle.h"
#include "run/CardBackSO.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Nodes are placed from the row's centre, so adding this turns a distance from the left edge into
// a position.
constexpr float LEFT = -EndlessLeaderboardEntryController::WIDTH * 0.5f;
constexpr float BACK_X = 640.0f;
constexpr Vec2 BACK_SIZE{64.0f, 90.0f};
// The score's right edge. With a width of 190 it starts at 690, just past the card back, which
// covers 608 to 672.
constexpr float SCORE_RIGHT = 880.0f;
constexpr float SCORE_WIDTH = 190.0f;
constexpr float PLACE_SIZE = 84.0f;
// Room for any rank on one line: a long number pushes the name aside rather than wrapping.
constexpr float RANK_TEXT_WIDTH = 400.0f;
constexpr float RANK_X_CENTRE = 70.0f;  // the medals sit where the rank number would

// Gold, silver and bronze.
constexpr Color PLACE_COLORS[3] = {{1.0f, 0.80f, 0.33f, 1.0f}, {0.78f, 0.80f, 0.84f, 1.0f}, {0.80f, 0.50f, 0.25f, 1.0f}};

// Expects a place from 1 to 3, since it indexes the three colours. The medal starts hidden until
// Setup picks one.
Node& Place(Node& row, int place) {
    Node& medal = UiKit::Panel(row, "topPlace" + std::to_string(place), {PLACE_SIZE, PLACE_SIZE}, PLACE_COLORS[place - 1]);
    medal.GetImage()->sprite = UiKit::CIRCLE;
    medal.SetPosition(LEFT + RANK_X_CENTRE, 0);
    UiKit::Label(medal, "label", std::to_string(place), {PLACE_SIZE, PLACE_SIZE}, 46)
        .GetText()
        ->SetColor(UiPalette::PanelDark());
    medal.SetActive(false);
    return medal;
}
}  // namespace

// The other members are built from root, and the display from the back node, so the class must
// declare root first and the back before the display: initialisation follows declaration order.
EndlessLeaderboardEntryController::EndlessLeaderboardEntryController(Node& parent, const std::string& name,
                                                                     ParticleSystem* particles)
    : root(&UiKit::Panel(parent, name, {WIDTH, HEIGHT}, UiPalette::Panel())),
      topPlaces{&Place(*root, 1), &Place(*root, 2), &Place(*root, 3)},
      rankText(&UiKit::Label(*root, "rankText", "", {RANK_TEXT_WIDTH, HEIGHT}, RANK_FONT, TextAlign::Left)),
      nameText(&UiKit::Label(*root, "nameText", "", {NAME_WIDTH, HEIGHT}, 40, TextAlign::Left)),
      back(&UiKit::Icon(*root, "cardBack", "", BACK_SIZE)),
      scoreText(&UiKit::Label(*root, "scoreText", "0", {SCORE_WIDTH, HEIGHT}, 42, TextAlign::Right)),
      display(*back, particles) {
    // Adding half the width puts the text's left edge, not its centre, at RANK_X.
    rankText->SetPosition(LEFT + RANK_X + rankText->Size().x * 0.5f, 0);
    rankText->GetText()->SetColor(UiPalette::Parchment());
    nameText->GetText()->SetColor(UiPalette::Text());
    back->SetPosition(LEFT + BACK_X, 0);
    scoreText->SetPosition(LEFT + SCORE_RIGHT - SCORE_WIDTH * 0.5f, 0);
    scoreText->GetText()->SetColor(UiPalette::Gold());
    PlaceName(STARTING_X_NAME, NAME_WIDTH);
}

EndlessLeaderboardEntryController::~EndlessLeaderboardEntryController() {
    // The display works on a node under root, so it is cleared before root is destroyed.
    display.ClearBacks();
    NodeHandle handle = root->Handle();
    if (Node* alive = handle.Get()) alive->Destroy();
}

void EndlessLeaderboardEntryController::Setup(int place, const ScoreLeaderboard& scoreEntry, const CardBackSO& cardBack) {
    rank = place;
    entry = scoreEntry;
    // Sets all three medals each time, so a row set up again for another place drops its old one.
    for (int i = 0; i < 3; ++i) topPlaces[i]->SetActive(place == i + 1);
    nameText->GetText()->SetText(scoreEntry.name);
    display.Setup(cardBack);
    // On the panel, among the shell's layers, the back's own lift would only sink it.
    display.TurnOffSorting();
    display.CardShowing();
    scoreText->GetText()->SetText(std::to_string(scoreEntry.score));
    if (place >= 1 && place <= 3) {
        // Empties a number left by an earlier Setup, which would otherwise show beside the medal.
        rankText->GetText()->SetText("");
        PlaceName(STARTING_X_NAME + TOP_PLACE_NAME_SHIFT, NAME_WIDTH);
        return;
    }
    // Any place outside 1 to 3 is written as a number. The text has to be set before RankWidth
    // measures it below.
    rankText->GetText()->SetText(std::to_string(place) + ".");
    // A longer number pushes the name right and narrows it by as much; a shorter one does the reverse.
    const float shift = RankWidth() - STARTING_RANK_WIDTH;
    // A number 30 wider than the starting width moves the name's left edge by 30 and takes 30 off
    // its width, so the right edge stays where it was, short of the card back.
    PlaceName(STARTING_X_NAME + shift, NAME_WIDTH - shift);
}

void EndlessLeaderboardEntryController::PlaceName(float x, float width) {
    // Takes the left edge and a width: x 100 with width 200 puts the centre at 200 from the row's
    // left, and NameX undoes this to give 100 again.
    nameText->SetSize(width, HEIGHT);
    nameText->SetPosition(LEFT + x + width * 0.5f, 0);
}

float EndlessLeaderboardEntryController::NameX() const {
    return nameText->Position().x - nameText->Size().x * 0.5f - LEFT;
}

int EndlessLeaderboardEntryController::TopPlaceShown() const {
    for (int i = 0; i < 3; ++i) {
        // Reads the medal's own flag, so the answer holds even while the row is scrolled out of
        // view. 0 means no medal.
        if (topPlaces[i]->ActiveSelf()) return i + 1;
    }
    return 0;
}

float EndlessLeaderboardEntryController::RankWidth() const {
    // A medal row has no number and counts as width 0 without measuring the label.
    return RankText().empty() ? 0.0f : rankText->GetText()->PreferredWidth();
}

const std::string& EndlessLeaderboardEntryController::RankText() const { return rankText->GetText()->Text(); }
const std::string& EndlessLeaderboardEntryController::NameText() const { return nameText->GetText()->Text(); }
const std::string& EndlessLeaderboardEntryController::ScoreText() const { return scoreText->GetText()->Text(); }

}  // namespace delvyn
