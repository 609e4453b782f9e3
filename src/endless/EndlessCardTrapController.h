#pragma once
// The trap section of an endless card: the trap's damage and status on the card, and its game.
// When the trap springs, targets pop up one after another at positions drawn from the trap's
// list, each shrinking away; the share the player taps in time decides the outcome: the untapped
// share of the damage (rounded up), the trap's status when any target was missed, and the
// tapped share of the trap's score. Owned by the card object it belongs to, attached to the
// section node it fills (EndlessTrapSectionLayout); its targets and their timing stop with it.
//
// The card's backdrop is not the section's: the section is laid over the card's face, and the
// trap's backdrop (backgroundSprite) goes on the card's own insert background, passed in.
#include <functional>
#include <memory>
#include <vector>

#include "content/StatusSpriteController.h"
#include "endless/DamageResult.h"
#include "endless/EndlessTargetController.h"
#include "endless/EndlessTrapCard.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeHandle.h"
#include "platform/scene/Vec2.h"

namespace delvyn {

class AssetStorage;
class EndlessLap;
class Node;
class Random;
class SoundCues;
class StatusUtility;
class TweenRunner;

class EndlessCardTrapController : public Behaviour {
public:
    using Report = std::function<void(const DamageResult&)>;

    // A target still up, for headless players and the console.
    struct LiveTarget {
        int index = 0;       // its place in the order the targets came up, from 0
        Vec2 position;       // canvas pixels from the top-left corner
        float scale = 0.0f;  // 0.8 when it appears, 0 when gone
    };

    // Builds the section's look into `section` and attaches to it. `insertBackground` is the
    // card's backdrop node, which Setup dresses in the trap's backdrop.
    EndlessCardTrapController(Node& section, Node& insertBackground, TweenRunner& tweens, Random& random,
                              SoundCues& sounds, const AssetStorage& catalogue, const StatusUtility& statusIcons);
    ~EndlessCardTrapController() override;

    // Shows the trap's damage at this lap and its status, and readies a fresh game: no target
    // reported, every position free. Clears what an earlier game left.
    void Setup(std::shared_ptr<const EndlessTrapCard> card, const EndlessLap& lap);
    // Springs the trap: targetCount targets, delayTime apart, each at a free position drawn at
    // random. When the last one has reported, the outcome goes to `report` (once).
    void StartTrapTargets(bool isTutorial, Report report);

    std::vector<LiveTarget> LiveTargets() const;
    // Taps the target that came up index-th; false when it is not up (never came, or done).
    bool TapTarget(int index);

    // The outcome for the targets reported so far (the game's end once all have reported).
    DamageResult MakeResult() const;

    std::shared_ptr<const EndlessTrapCard> currentCard;
    std::vector<bool> disarmedList;        // one per target reported, true when tapped in time
    std::vector<Vec2> remainingLocations;  // positions no target has taken yet

private:
    Sequence SpawnTargets(bool isTutorial);
    void SpawnTarget(bool isTutorial);
    void OnTargetReported(bool disarmed);
    void PlayOutcomeSound(const DamageResult& result);
    void ClearTargets();

    NodeHandle section;
    NodeHandle insertBackground;
    NodeHandle targetLayer;
    TweenRunner& tweens;
    Random& random;
    SoundCues& sounds;
    const AssetStorage& catalogue;
    StatusSpriteController damageStatus;
    std::vector<std::unique_ptr<EndlessTargetController>> targets;
    Report report;
    int trapDamage = 0;  // the card's damage and score at the lap it was set up in
    int trapScore = 0;
};

}  // namespace delvyn
