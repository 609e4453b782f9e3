/*
 * Turns shop moments into balloons over the speakers' heads. A cue names a shop, a moment and an
 * anchor node; Cue offers it to one handler after another, and the handler that knows it asks
 * DialogueController for a line and starts it on that anchor's balloon. Where two keepers talk,
 * the first one's cue rolls both lines and stores them, and the second one's cue collects the
 * answer, so the first must be cued before the second. Advance runs the balloons' clocks.
 */
#include "tutorial/ShopkeeperBalloons.h"

#include "common/DebugLog.h"
#include "platform/Random.h"
#include "platform/scene/Node.h"
#include "tutorial/DialogueController.h"

namespace delvyn {

namespace {
// A second speaker waits for the first line to land, then answers briefly.
constexpr float TRINKET_SECOND_GREETING_DELAY = 2.0f;
// Half the 5 s that the other replies get.
constexpr float TRINKET_SECOND_GREETING_SHOWN = 2.5f;
constexpr float TRINKET_SECOND_REPLY_DELAY = 2.0f;
// Matches REVEAL_DELAY_WITH_REPLY: with both cued together, the merchant starts at 0.2 s and the
// reply at 2.2 s, which leaves 2 s between them.
constexpr float TRINKET_SECOND_REVEAL_DELAY = 2.2f;
constexpr float TRINKET_SECOND_REPLY_SHOWN = 5.0f;
constexpr float REVEAL_DELAY_WITH_REPLY = 0.2f;
constexpr float REVEAL_DELAY_ALONE = 1.0f;
constexpr float BOOST_AFTER_UPGRADE_SHOWN = 5.5f;
constexpr float DUZOR_GREETING_DELAY = 2.5f;
constexpr int INN_BANTER_MIN_WAIT = 6;  // whole seconds, 6 or 7
constexpr int INN_BANTER_MAX_WAIT = 7;
// Added to the rolled wait, not counted from the cue: a roll of 6 puts Duzor at 8.5 s, a roll of 7
// at 9.5 s.
constexpr float DUZOR_BANTER_AFTER = 2.5f;
}  // namespace

ShopkeeperBalloons::ShopkeeperBalloons(DialogueController& lines, Random& rolls, TweenRunner* runner)
    : dialogue(lines), random(rolls), tweens(runner) {}

void ShopkeeperBalloons::Listen(Signal<std::string_view, std::string_view, Node&>& shopkeeperCue) {
    listening = shopkeeperCue.Connect(
        [this](std::string_view shop, std::string_view moment, Node& anchor) { Cue(shop, moment, anchor); });
}

void ShopkeeperBalloons::ListenEndless(Signal<std::string_view, Node&>& endlessShopkeeperCue) {
    // The endless signal carries no shop name, so it is supplied here and the cue then takes the
    // common path.
    listeningEndless = endlessShopkeeperCue.Connect(
        [this](std::string_view moment, Node& anchor) { Cue("endlessShop", moment, anchor); });
}

// One balloon per anchor, matched by the node's address and created on first use. The side matters
// only at creation; for an anchor already known it is ignored. The balloons are held by pointer,
// so a returned reference stays good when the vector grows.
DialogueBalloonController& ShopkeeperBalloons::BalloonAt(Node& anchor, DialogueBalloonController::TailSide speaker) {
    for (const auto& balloon : balloons) {
        if (balloon->Anchor() == &anchor) return *balloon;
    }
    balloons.push_back(std::make_unique<DialogueBalloonController>(anchor, tweens, speaker));
    return *balloons.back();
}

void ShopkeeperBalloons::Greet(Node& anchor, const std::string& line) {
    BalloonAt(anchor).StartDialogue(line, true, GREETING_SHOWN, GREETING_DELAY);
}

void ShopkeeperBalloons::React(Node& anchor, const std::string& line, float shown) {
    BalloonAt(anchor).ContinueDialogue(line, false, shown, 0.0f);
}

void ShopkeeperBalloons::SayCardBackNews(Node& anchor) { Greet(anchor, dialogue.GetTownCardbackPopupLines()); }

// ---- the shops' moments ----

DialogueBalloonController::TailSide ShopkeeperBalloons::SpeakerSide(std::string_view shop) {
    using Side = DialogueBalloonController::TailSide;
    if (shop == "potion" || shop == "potionTravel" || shop == "trinket" || shop == "trainer" || shop == "cart" ||
        shop == "endlessShop") {
        return Side::Left;
    }
    if (shop == "trinketSecond") return Side::Right;
    if (shop == "smith") return Side::Up;
    // The remaining speakers, such as the card backs and both innkeepers, end up here, as does an
    // unknown shop name.
    return Side::Down;
}

void ShopkeeperBalloons::Cue(std::string_view shop, std::string_view moment, Node& anchor) {
    // The result is dropped on purpose. This call creates the balloon with the right side; the
    // handlers call BalloonAt without one, and would otherwise create it with the default.
    BalloonAt(anchor, SpeakerSide(shop));
    // The chain stops at the first handler that returns true. Each returns false for a shop that
    // isn't its own, and also for a moment it doesn't know, so a misspelt cue reaches the log.
    const bool heard = PotionCue(shop, moment, anchor) || (shop == "smith" && SmithCue(moment, anchor)) ||
                       BoostCue(shop, moment, anchor) || TrinketCue(shop, moment, anchor) ||
                       (shop == "cardBacks" && CardBackCue(moment, anchor)) || InnCue(shop, moment, anchor) ||
                       (shop == "endlessShop" && EndlessShopCue(moment, anchor));
    if (!heard) AddToLog("NO LINES FOR " + std::string(shop) + " AT " + std::string(moment));
}

// Zuvaz's shop waits its own greeting delay (longer on the travelling cart) before it cues.
bool ShopkeeperBalloons::PotionCue(std::string_view shop, std::string_view moment, Node& anchor) {
    if (shop != "potion" && shop != "potionTravel") return false;
    const bool travelling = shop == "potionTravel";
    if (moment == "greeting" || moment == "greetingSale") {
        BalloonAt(anchor).StartDialogue(dialogue.GetPotionShopGreetings(travelling, moment == "greetingSale"), false,
                                        GREETING_SHOWN, 0.0f);
    } else if (moment == "select" || moment == "selectSale") {
        React(anchor, dialogue.GetPotionShopSelect(travelling, moment == "selectSale"));
    } else if (moment == "purchase") {
        React(anchor, dialogue.GetPotionShopPurchase());
    } else {
        return false;
    }
    return true;
}

// The smith keeps his own pace: he cues the greeting after the shop opens and the gear remark later.
bool ShopkeeperBalloons::SmithCue(std::string_view moment, Node& anchor) {
    if (moment == "greeting") {
        BalloonAt(anchor).StartDialogue(dialogue.GetForgeGreeting(), false, GREETING_SHOWN, 0.0f);
    } else if (moment == "gearMenu") {
        React(anchor, dialogue.GetForgeGearMenuDialogue());
    } else if (moment == "afterUpgrade" || moment == "afterUpgradeGems") {
        // The smith has one list for both payments, so the gem variant is accepted here but makes
        // no difference.
        React(anchor, dialogue.GetForgeAfterUpgradeDialogue());
    } else {
        return false;
    }
    return true;
}

bool ShopkeeperBalloons::BoostCue(std::string_view shop, std::string_view moment, Node& anchor) {
    const bool trainer = shop == "trainer";
    // The trainer and the cart share this handler because their moments are the same; only the
    // source of the lines differs.
    if (!trainer && shop != "cart") return false;
    if (moment == "greeting") {
        Greet(anchor, trainer ? dialogue.GetTrainingGroundsGreeting() : dialogue.GetVozurCartGreeting());
    } else if (moment == "afterUpgrade" || moment == "afterUpgradeGems") {
        const std::string line = trainer ? dialogue.GetTrainingGroundsAfterUpgrade()
                                         : dialogue.GetVozurAfterUpgrade(moment == "afterUpgradeGems");
        React(anchor, line, BOOST_AFTER_UPGRADE_SHOWN);
    } else {
        return false;
    }
    return true;
}

// The merchant cues first and rolls the exchange; the second keeper's cue of the same moment
// answers with its second line, and stays quiet when the merchant speaks alone.
bool ShopkeeperBalloons::TrinketCue(std::string_view keeper, std::string_view moment, Node& anchor) {
    if (keeper == "trinketSecond") {
        // No exchange is waiting for this moment. A known moment counts as handled and the keeper
        // stays silent, while an unknown one returns false and is logged.
        if (moment != trinketMoment) return moment == "greeting" || moment == "bagSelected" || moment == "reveal";
        // Cleared before the answer, so one exchange is answered at most once even if the second
        // keeper is cued again.
        trinketMoment.clear();
        if (trinketExchange.size() < 2) return true;
        const bool greeting = moment == "greeting";
        const float delay = greeting ? TRINKET_SECOND_GREETING_DELAY
                                     : (moment == "reveal" ? TRINKET_SECOND_REVEAL_DELAY : TRINKET_SECOND_REPLY_DELAY);
        BalloonAt(anchor).StartDialogue(trinketExchange[1], true,
                                        greeting ? TRINKET_SECOND_GREETING_SHOWN : TRINKET_SECOND_REPLY_SHOWN, delay);
        return true;
    }
    if (keeper != "trinket") return false;
    DialogueBalloonController& merchant = BalloonAt(anchor);
    if (moment == "greeting") {
        // Both lines are rolled now and the second is kept for the other keeper. The indexing
        // below needs at least one line in the list.
        trinketExchange = dialogue.GetTrinketGreetings();
        merchant.StartDialogue(trinketExchange[0], true, GREETING_SHOWN, GREETING_DELAY);
    } else if (moment == "bagSelected") {
        trinketExchange = dialogue.GetTrinketBagSelectNotOpened();
        merchant.ContinueDialogue(trinketExchange[0], false, REACTION_SHOWN, 0.0f);
    } else if (moment == "reveal") {
        trinketExchange = dialogue.GetTrinketBagRevealDialogue();
        // The merchant speaks sooner when an answer follows: 0.2 s instead of 1 s.
        const float delay = trinketExchange.size() > 1 ? REVEAL_DELAY_WITH_REPLY : REVEAL_DELAY_ALONE;
        merchant.StartDialogue(trinketExchange[0], true, REACTION_SHOWN, delay);
    } else {
        return false;
    }
    // Reached only for a known moment, so an unknown one leaves the stored exchange as it was.
    trinketMoment = std::string(moment);
    return true;
}

bool ShopkeeperBalloons::CardBackCue(std::string_view moment, Node& anchor) {
    if (moment == "greeting") Greet(anchor, dialogue.GetCardBackGreeting());
    else if (moment == "picks") React(anchor, dialogue.GetVuvoviPicksTap());
    else if (moment == "card") React(anchor, dialogue.GetCardBackTap());
    else if (moment == "purchase") React(anchor, dialogue.GetCardBackPurchase());
    else return false;
    return true;
}

// Revedu cues first and rolls the lines; Duzor's cue of the same moment takes the second one.
// The banter waits for the greetings to finish: Revedu after 6 or 7 s, Duzor 2.5 s after him.
bool ShopkeeperBalloons::InnCue(std::string_view speaker, std::string_view moment, Node& anchor) {
    const bool greeting = moment == "greeting";
    if ((speaker != "inn" && speaker != "innSecond") || (!greeting && moment != "banter")) return false;
    DialogueBalloonController& balloon = BalloonAt(anchor);
    if (speaker == "innSecond") {
        // Without a matching cue from Revedu, Duzor says nothing, but the cue still counts as
        // heard and is not logged.
        if (moment != innMoment) return true;
        innMoment.clear();
        if (innExchange.size() < 2) return true;
        // A greeting starts after a fixed delay; banter is queued on the wait that Revedu's cue
        // rolled, so both speakers count from the same number.
        if (greeting) balloon.StartDialogue(innExchange[1], true, GREETING_SHOWN, DUZOR_GREETING_DELAY);
        else balloon.QueueDialogue(innExchange[1], innBanterWait + DUZOR_BANTER_AFTER, REACTION_SHOWN);
        return true;
    }
    if (greeting) {
        innExchange = dialogue.GetInnGreetings();
        balloon.StartDialogue(innExchange[0], true, GREETING_SHOWN, GREETING_DELAY);
    } else {
        innExchange = dialogue.GetInnBanter();
        // The upper bound is exclusive, hence the + 1: Range(6, 8) gives 6 or 7. The wait is
        // stored because Duzor's later cue needs it.
        innBanterWait = static_cast<float>(random.Range(INN_BANTER_MIN_WAIT, INN_BANTER_MAX_WAIT + 1));
        balloon.QueueDialogue(innExchange[0], innBanterWait, REACTION_SHOWN);
    }
    innMoment = std::string(moment);
    return true;
}

// ---- the clock ----

void ShopkeeperBalloons::Advance(float scaledDelta, float) {
    for (const auto& balloon : balloons) balloon->Advance(scaledDelta);
}

// Real seconds until the first balloon has something to do, or -1 when none has. Balloons count in
// scaled time, so the smallest wait is divided by the scale: 3 s at double speed is 1.5 s. A scale
// of 0 stops their clocks, so it returns early, which also avoids dividing by zero.
double ShopkeeperBalloons::SecondsToNextEvent(float timeScale) const {
    if (timeScale <= 0.0f) return -1.0;
    double best = -1.0;
    for (const auto& balloon : balloons) {
        const double s = balloon->SecondsToNextEvent();
        // A negative answer means that balloon has nothing pending and must not win as the
        // smallest.
        if (s >= 0.0 && (best < 0.0 || s < best)) best = s;
    }
    return best < 0.0 ? best : best / timeScale;
}

// The endless shop times its own greeting, so the balloon opens at once.
bool ShopkeeperBalloons::EndlessShopCue(std::string_view moment, Node& anchor) {
    if (moment == "greeting")
        BalloonAt(anchor).StartDialogue(dialogue.GetEndlessShopGreeting(), false, GREETING_SHOWN, 0.0f);
    else if (moment == "gearTap") React(anchor, dialogue.GetEndlessShopGearTap());
    else if (moment == "runeTap") React(anchor, dialogue.GetEndlessShopRuneTap());
    else if (moment == "purchase") React(anchor, dialogue.GetEndlessShopPurchase());
    else if (moment == "leaving") React(anchor, dialogue.GetEndlessShopLeaving());
    else return false;
    return true;
}

}  // namespace delvyn
