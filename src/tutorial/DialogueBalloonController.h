#pragma once
// One speech balloon at a shopkeeper's anchor: it pops open with a line, swaps to the next line in
// place, closes on its own after a while, and may say one remark of its own later, once the player
// has lingered after it closed. The balloon's clocks run on game time through Advance (the frame
// loop's, via ShopkeeperBalloons), so a test drives it with a manual clock. Owned by
// ShopkeeperBalloons, one per anchor; the balloon's nodes are children of the anchor and live
// with the shop screen.
//
//   <anchor>/balloon/{tail/{step0..step3}, bubble, text}
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/NodeHandle.h"

namespace delvyn {

class TweenRunner;

class DialogueBalloonController {
public:
    enum class State { Closed, Opening, Open, Closing };
    // Where the tail points: towards the speaker.
    enum class TailSide { Down, Left, Right, Up };

    static constexpr float GROW_SECONDS = 0.4f;
    static constexpr float FADE_IN_SECONDS = 0.2f;
    static constexpr float SWAP_HALF_SECONDS = 0.2f;
    static constexpr float CLOSE_SECONDS = 0.5f;
    static constexpr float REMARK_SHOWN_SECONDS = 6.0f;
    static constexpr float DEFAULT_REMARK_TRIGGER = 5.0f;
    static constexpr float DEFAULT_WIDTH = 420.0f;  // for an anchor without a size of its own
    static constexpr float MIN_WIDTH = 420.0f;
    static constexpr float FONT_SIZE = 38.0f;

    DialogueBalloonController(Node& anchor, TweenRunner* tweens, TailSide side = TailSide::Down);

    // Opens with `words`: shown after `delayTime` when `delay`, else at once; closes
    // `closeTime` + `delayTime` later. The remark is disarmed.
    void StartDialogue(const std::string& words, bool delay, float closeTime, float delayTime);
    // While a closing is due (the balloon is open), swaps to `words` in place and closes
    // `closeTime` from now; otherwise opens as StartDialogue does.
    void ContinueDialogue(const std::string& words, bool delay, float closeTime, float delayTime);
    // A line for later: `after` seconds from now it swaps in (or opens) for `closeTime`, leaving
    // whatever is said until then alone. A later queued line replaces an earlier one.
    void QueueDialogue(std::string line, float after, float closeTime);
    // The closing, `afterTime` from now, replacing any earlier one; only while the screen shows.
    void CloseDialogue(float afterTime);
    // The remark said once, `timeToStart` seconds into the lull after a closing.
    void SetupAfterBanter(std::string banterLine, float timeToStart);

    void Advance(float seconds);
    // Seconds of game time to the next thing that happens on its own; negative when none.
    double SecondsToNextEvent() const;

    State GetState() const { return state; }
    bool IsShowing() const { return state == State::Open || state == State::Closing; }
    // The words shown, or about to be shown once a swap or the opening delay is over.
    const std::string& Words() const { return words; }
    // Seconds until the balloon starts closing; negative when no closing is due.
    float TimeLeft() const { return closeIn; }
    bool RemarkSaid() const { return didPlayBanter; }
    Node* Anchor() const { return anchor.Get(); }
    Node* Root() const { return root.Get(); }

private:
    void Build(Node& at);
    void SetWords(const std::string& text);
    void Show();
    void BeginClosing();
    void FinishClosing();
    void AdvanceRemark(float seconds);
    void KillTweens();

    NodeHandle anchor;
    NodeHandle root;
    RichText* text = nullptr;
    Node* bubble = nullptr;
    Node* tail = nullptr;
    TweenRunner* tweens;
    float restingScale = 1.0f;
    float width = DEFAULT_WIDTH;
    TailSide tailSide;

    State state = State::Closed;
    std::string words;
    std::string swapWords;
    float openIn = -1.0f;    // the opening delay still to run
    float swapIn = -1.0f;    // the shrink of a swap still to run
    float closeIn = -1.0f;   // the pending closing
    float hideIn = -1.0f;    // the closing's fade still to run
    float queuedIn = -1.0f;  // the queued line's wait
    std::string queuedWords;
    float queuedShown = 0.0f;

    std::string randomBanterLine;
    float randomBanterTriggerTime = DEFAULT_REMARK_TRIGGER;
    float banterTimer = 0.0f;
    bool banterReady = false;
    bool didPlayBanter = false;
};

}  // namespace delvyn
