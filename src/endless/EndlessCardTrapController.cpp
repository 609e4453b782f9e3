/*
 * Runs a trap's small game and turns the taps into one DamageResult. Setup must come first: it
 * stores the card and the damage and score of the lap, which later steps reuse. StartTrapTargets
 * then starts a timed sequence that puts up targets at free positions, and each target calls back
 * through OnTargetReported. Once as many answers as targets are in, MakeResult computes the
 * outcome, a sound is played and the report is called.
 */
#include "endless/EndlessCardTrapController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "audio/SoundCues.h"
#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "endless/EndlessLap.h"
#include "endless/EndlessTrapSectionLayout.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// ⌈numerator ÷ denominator⌉ in whole numbers (denominator > 0): the share of a trap is an exact
// fraction, so 2 of 3 targets missed on 12 damage is exactly 8, never 9 from a rounding error.
int CeilShare(int numerator, int denominator) {
    // Division cuts towards zero, so only a positive remainder needs the extra one: 10 / 3 gives 3
    // and becomes 4, while -7 / 2 gives -3, which is already the ceiling.
    int quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator > 0) ++quotient;
    return quotient;
}
}  // namespace

// Members are initialised in the order the header declares them, so the section is built before
// its "targets" node is looked up.
EndlessCardTrapController::EndlessCardTrapController(Node& sectionNode, Node& backdrop, TweenRunner& runner, Random& rolls,
                                                     SoundCues& cues, const AssetStorage& content,
                                                     const StatusUtility& statusIcons)
    : section(EndlessTrapSectionLayout::Build(sectionNode).Handle()),
      insertBackground(backdrop.Handle()),
      targetLayer(RequireNode(sectionNode, "targets").Handle()),
      tweens(runner),
      random(rolls),
      sounds(cues),
      catalogue(content),
      damageStatus(&statusIcons) {
    damageStatus.AttachTo(RequireNode(sectionNode, "damageArea/damageStatusIcon"));
    AttachTo(sectionNode);
}

EndlessCardTrapController::~EndlessCardTrapController() {
    // The spawning sequence uses this object and its target list, so it is stopped before the
    // targets go.
    StopAllSequences();
    ClearTargets();
}

void EndlessCardTrapController::Setup(std::shared_ptr<const EndlessTrapCard> card, const EndlessLap& lap) {
    StopAllSequences();
    ClearTargets();
    // An unfinished game's report is dropped here without being called, so whoever started that
    // game hears nothing from it.
    report = nullptr;
    currentCard = std::move(card);
    disarmedList.clear();
    remainingLocations.clear();
    if (!currentCard) return;
    trapDamage = currentCard->GetDamage(lap);
    trapScore = currentCard->GetScoreValue(lap);
    remainingLocations = currentCard->targetPositions;
    Node* face = section.Get();
    if (!face) return;
    RequireText(*face, "damageArea/damageText").SetText(std::to_string(trapDamage));
    if (auto status = catalogue.GetStatusByID(currentCard->statusID)) {  // none for 0 or less
        damageStatus.SetSpriteByType(status->StatusType);
    } else {
        damageStatus.RemoveStatusSprite();
    }
    Node* backdrop = insertBackground.Get();
    if (backdrop && !currentCard->backgroundSprite.empty()) backdrop->AddImage().sprite = currentCard->backgroundSprite;
}

void EndlessCardTrapController::StartTrapTargets(bool isTutorial, Report onResult) {
    if (!currentCard) throw std::logic_error("a trap springs before its card is set up");
    StopAllSequences();
    ClearTargets();
    disarmedList.clear();
    // Positions are used up as targets appear, so every start copies the card's full list again;
    // the same card can be sprung more than once after one Setup.
    remainingLocations = currentCard->targetPositions;
    report = std::move(onResult);
    if (currentCard->targetCount <= 0) {
        OnTargetReported(true);  // nothing to miss; the content check never lets this ship
        return;
    }
    StartSequence(SpawnTargets(isTutorial));
}

Sequence EndlessCardTrapController::SpawnTargets(bool isTutorial) {
    const int count = currentCard->targetCount;
    for (int i = 0; i < count; ++i) {
        SpawnTarget(isTutorial);
        // The first target appears at once and there is no wait after the last: three targets mean
        // two waits.
        if (i + 1 < count) co_await Wait(currentCard->delayTime);
    }
}

void EndlessCardTrapController::SpawnTarget(bool isTutorial) {
    if (remainingLocations.empty()) {
        // More targets than places: the content check refuses such a trap; here it counts as missed.
        AddToLog("TRAP " + std::to_string(currentCard->trapID) + " HAS NO PLACE LEFT FOR A TARGET");
        // The empty entry keeps the list in step with the order of appearance, so indexes given
        // out by LiveTargets and taken by TapTarget still match.
        targets.push_back(nullptr);
        OnTargetReported(false);
        return;
    }
    // The pick is used as an index into the list and its entry is then erased, so two targets of
    // one game never take the same entry.
    const int pick = random.Range(0, static_cast<int>(remainingLocations.size()));
    const Vec2 position = remainingLocations[static_cast<size_t>(pick)];
    remainingLocations.erase(remainingLocations.begin() + pick);
    Node* layer = targetLayer.Get();
    if (!layer) return;  // the card is gone; nothing is left to report to
    auto target = std::make_unique<EndlessTargetController>(*layer, position, tweens, sounds);
    // Moving the pointer hands over ownership but leaves the target where it is, so this reference
    // stays good for the Setup call below.
    EndlessTargetController& made = *target;
    targets.push_back(std::move(target));
    made.Setup(currentCard->targetTime, isTutorial, [this](bool disarmed) { OnTargetReported(disarmed); });
}

void EndlessCardTrapController::OnTargetReported(bool disarmed) {
    // The report is emptied when the game ends, so answers that come in later are ignored and the
    // outcome is not sent twice.
    if (!currentCard || !report) return;
    disarmedList.push_back(disarmed);
    // The minimum of one lets a trap without targets finish on the single answer StartTrapTargets
    // gives for it.
    if (static_cast<int>(disarmedList.size()) < std::max(currentCard->targetCount, 1)) return;
    const DamageResult result = MakeResult();
    PlayOutcomeSound(result);
    // Last: the run may clear the card away as soon as it hears the outcome.
    Report heard = std::move(report);
    // The report is moved to a local and the member emptied before the call, since the callback
    // may destroy this object or start a new game.
    report = nullptr;
    heard(result);
}

DamageResult EndlessCardTrapController::MakeResult() const {
    DamageResult result;
    if (!currentCard) return result;
    const int count = currentCard->targetCount;
    // Targets that have not answered yet count as missed, because the share is taken of
    // targetCount and not of the answers so far.
    const int disarmed = static_cast<int>(std::count(disarmedList.begin(), disarmedList.end(), true));
    const bool allDisarmed = count <= 0 || disarmed >= count;
    // Both shares round up. With 3 targets, 10 damage and 5 points, two taps leave ceil(10 / 3) =
    // 4 damage and earn ceil(10 / 3) = 4 points.
    result.damage = allDisarmed ? 0 : CeilShare((count - disarmed) * trapDamage, count);
    result.points = count <= 0 ? trapScore : CeilShare(disarmed * trapScore, count);
    if (currentCard->statusID > 0 && !allDisarmed) result.appliedStatus = catalogue.GetStatusByID(currentCard->statusID);
    return result;
}

void EndlessCardTrapController::PlayOutcomeSound(const DamageResult& result) {
    // A status sound takes the place of the hit sound; a fully disarmed trap has neither status
    // nor damage and plays nothing.
    if (result.appliedStatus) {
        sounds.Status(result.appliedStatus->StatusType);
    } else if (result.damage > 0) {
        sounds.WeaponHit(WeaponType::Sword);
    }
}

std::vector<EndlessCardTrapController::LiveTarget> EndlessCardTrapController::LiveTargets() const {
    std::vector<LiveTarget> live;
    for (size_t i = 0; i < targets.size(); ++i) {
        const EndlessTargetController* target = targets[i].get();
        // Finished targets stay in the list and are skipped here, so the index of a live one does
        // not shift while the game runs.
        if (target && target->IsLive()) {
            live.push_back({static_cast<int>(i), target->CanvasPosition(), target->RemainingScale()});
        }
    }
    return live;
}

bool EndlessCardTrapController::TapTarget(int index) {
    if (index < 0 || static_cast<size_t>(index) >= targets.size() || !targets[static_cast<size_t>(index)]) return false;
    return targets[static_cast<size_t>(index)]->Tap();
}

void EndlessCardTrapController::ClearTargets() {
    targets.clear();  // each target takes its node with it
}

}  // namespace delvyn
