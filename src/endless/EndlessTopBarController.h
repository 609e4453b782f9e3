#pragma once
// The endless attempt's counters on the shared top bar's endless layout: blue coins and score
// counting to their new values, tickets written plainly, the pile's progress (a dull glow filling
// card by card, a bright glow once the pile is cleared, the infinity symbol over both) and the
// ticket burst of a shop checkpoint. The endless player and the attempt drive it through
// EndlessCounters; on the first attempt a nearly full glow starts the glow tutorial once
// (EndlessEvents::firstGlow, remembered in the setting GLOW_FIRST). Built with the endless
// services over the world's top bar; it adds its own nodes to the bar's endless groups.
//
//   topBar/endlessStats
//     scoreLabel, scoreText                       (the bar's own)
//     progress/{dullGlow, brightGlow, infinityText}
//   topBar/endlessNumbers/{blueCoinsText, ticketsText} (the bar's own)
//   topBar/ticketBurst                            (see TicketExplosionController)
#include <string>
#include <vector>

#include "endless/EndlessCounters.h"
#include "endless/TicketExplosionController.h"
#include "platform/Scene.h"

namespace delvyn {

class KeyValueStore;
class NewTopBarController;
class PlayerController;
struct EndlessEvents;

class EndlessTopBarController : public SequenceOwner, public EndlessCounters {
public:
    static constexpr float STEP_SECONDS = 0.05f;
    static constexpr int COIN_STEPS = 10;
    static constexpr int SCORE_RISING_STEPS = 5;
    static constexpr int SCORE_FALLING_STEPS = 10;
    static constexpr float FILL_STEP = 0.01f;
    // The glow tutorial waits until the pile is this far along, and never for a cleared pile.
    static constexpr float GLOW_TUTORIAL_AFTER = 0.75f;
    static constexpr const char* GLOW_FIRST = "GLOW_FIRST";

    EndlessTopBarController(NewTopBarController& topBar, EndlessEvents& events, PlayerController& players,
                            KeyValueStore& settings);

    void ResetTopBar() override;
    void CountCoins(int start, int change) override;
    void ShowTickets(int total) override;
    void CountScore(int total) override;
    void UpdateDullGlow(int currentIndex, int totalIndex) override;
    void ExplodeStart(int count) override;
    void TurnOff() override;

    const std::string& CoinsText() const;
    const std::string& TicketsText() const;
    const std::string& ScoreText() const;
    int LocalScore() const { return localScore; }
    float Fill() const;
    bool BrightGlowShown() const { return brightGlow->ActiveSelf(); }
    bool DullGlowShown() const { return dullGlow->ActiveSelf(); }
    // Whether a count or the glow is still moving.
    bool Animating() const { return RunningSequences() > 0; }
    // What the first attempt's tutorial points at, in its nine places: the score (0-2: its label,
    // its number, the pile's progress), the tickets (3-5: icon, number) and the blue coins (6-8:
    // icon, number). A place with nothing in it is null.
    std::vector<Node*> TutorialObjects() const;
    Node& DullGlow() const { return *dullGlow; }
    Node& InfinitySymbol() const { return *infinityText; }
    const TicketExplosionController& Burst() const { return burst; }

private:
    void BuildProgress(Node& endlessStats);
    Sequence Count(RichText& text, int from, int target, int steps, const int& runs, int run);
    Sequence FillGlow(float target, bool cleared);
    void OfferGlowTutorial(float target);

    EndlessEvents& events;
    PlayerController& players;
    KeyValueStore& settings;
    Node* endlessStats;
    RichText* coinsText;
    RichText* ticketsText;
    RichText* scoreText;
    Node& blueCoins;
    Node& tickets;
    Node* progress = nullptr;
    Node* dullGlow = nullptr;
    Node* brightGlow = nullptr;
    Node* infinityText = nullptr;
    TicketExplosionController burst;
    int localScore = 0;
    // Each new count of a counter (or fill of the glow) ends the one still running.
    int coinRuns = 0;
    int scoreRuns = 0;
    int fillRuns = 0;
};

}  // namespace delvyn
