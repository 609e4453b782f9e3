#pragma once
// Gives every shopkeeper of the town a voice: it hears each shop's moments on
// TownEvents::shopkeeperCue, asks DialogueController for the line, and has the balloon at that
// shop's anchor say it with the moment's timing (a greeting pops open after a short wait and stays
// 5.5 s, a reaction swaps in at once for 6 s, a second speaker follows a moment later). One
// DialogueBalloonController per anchor, made on the anchor's first cue. Its clocks run in the frame
// loop. A World service, built after the town.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Signal.h"
#include "tutorial/DialogueBalloonController.h"

namespace delvyn {

class DialogueController;
class Random;
class Node;
class TweenRunner;

class ShopkeeperBalloons {
public:
    static constexpr float GREETING_SHOWN = 5.5f;
    static constexpr float GREETING_DELAY = 0.5f;
    static constexpr float REACTION_SHOWN = 6.0f;

    ShopkeeperBalloons(DialogueController& dialogue, Random& random, TweenRunner* tweens);

    // Listens to the shops' moments.
    void Listen(Signal<std::string_view, std::string_view, Node&>& shopkeeperCue);
    // The endless shop's keeper, heard on EndlessEvents::shopkeeperCue.
    void ListenEndless(Signal<std::string_view, Node&>& endlessShopkeeperCue);
    // One shop's moment, as the shops emit it.
    void Cue(std::string_view shop, std::string_view moment, Node& anchor);
    // The card-back building's remark in the town when new card backs arrive.
    void SayCardBackNews(Node& anchor);

    // The balloon at `anchor`, made on first use with its tail towards `speaker`.
    DialogueBalloonController& BalloonAt(
        Node& anchor, DialogueBalloonController::TailSide speaker = DialogueBalloonController::TailSide::Down);
    const std::vector<std::unique_ptr<DialogueBalloonController>>& Balloons() const { return balloons; }

    void Advance(float scaledDelta, float unscaledDelta);
    double SecondsToNextEvent(float timeScale) const;
    // The balloons keep timers only: their motion is tweens.
    bool Animating(float) const { return false; }

private:
    // Where each shop's keeper stands beside its balloon.
    static DialogueBalloonController::TailSide SpeakerSide(std::string_view shop);
    void Greet(Node& anchor, const std::string& line);
    void React(Node& anchor, const std::string& line, float shown = REACTION_SHOWN);
    bool PotionCue(std::string_view shop, std::string_view moment, Node& anchor);
    bool SmithCue(std::string_view moment, Node& anchor);
    bool BoostCue(std::string_view shop, std::string_view moment, Node& anchor);
    bool TrinketCue(std::string_view keeper, std::string_view moment, Node& anchor);
    bool CardBackCue(std::string_view moment, Node& anchor);
    bool InnCue(std::string_view speaker, std::string_view moment, Node& anchor);
    bool EndlessShopCue(std::string_view moment, Node& anchor);

    DialogueController& dialogue;
    Random& random;
    TweenRunner* tweens;
    std::vector<std::unique_ptr<DialogueBalloonController>> balloons;
    // The trinket merchant's last lines: the second keeper answers with the second, when there is one.
    std::vector<std::string> trinketExchange;
    std::string trinketMoment;
    // Revedu's last lines, which Duzor answers the same way; and when Revedu's banter comes.
    std::vector<std::string> innExchange;
    std::string innMoment;
    float innBanterWait = 0.0f;
    Connection listening;
    Connection listeningEndless;
};

}  // namespace delvyn
