/*
 * Keeps the last two lines of a fight and words them. The static methods turn one blow into a
 * sentence and touch no state, so they can be used without a log; Add then shows the sentence and
 * moves the previous one to the dimmer line. The texts live in the two nodes themselves, with no
 * copy kept beside them.
 */
#include "run/FightLog.h"

#include "platform/scene/Node.h"
#include "platform/scene/RichText.h"
#include "ui/RequireNode.h"

namespace delvyn {

// Both texts are bound by reference once, so the log's nodes must outlive this object.
FightLog::FightLog(Node& log) : latest(RequireText(log, "latestText")), earlier(RequireText(log, "earlierText")) {}

void FightLog::Clear() {
    latest.SetText("");
    earlier.SetText("");
}

void FightLog::Add(std::string line) {
    // The old line has to move before the new one is written, or both would show the same text.
    // With "A" latest and "B" added, earlier becomes "A" and latest "B"; what earlier held before
    // is dropped.
    earlier.SetText(latest.Text());
    latest.SetText(std::move(line));
}

const std::string& FightLog::Latest() const { return latest.Text(); }

const std::string& FightLog::Earlier() const { return earlier.Text(); }

// The views point at string literals, so they stay valid after the call. None leaves the switch
// and gives an empty view.
std::string_view FightLog::StatusName(StatusType status) {
    switch (status) {
        case StatusType::Fire: return "burning";
        case StatusType::Frost: return "frozen";
        case StatusType::Stun: return "stunned";
        case StatusType::Shock: return "shocked";
        case StatusType::Poison: return "poisoned";
        case StatusType::Water: return "soaked";
        case StatusType::Bleed: return "bleeding";
        case StatusType::None: break;
    }
    return {};
}

namespace {
// Adds the closing full stop, so callers pass the sentence without one. None is tested first, as
// its empty name would leave the clause unfinished.
std::string WithStatus(std::string line, StatusType inflicted, std::string_view who) {
    if (inflicted != StatusType::None)
        line += ", leaving " + std::string(who) + " " + std::string(FightLog::StatusName(inflicted));
    return line + ".";
}
}  // namespace

// A critical hit on "Rat" for 7 that inflicts Fire reads "Critical! You hit Rat for 7, leaving it
// burning."
std::string FightLog::PlayerHit(std::string_view enemy, int damage, bool critical, StatusType inflicted) {
    std::string line = critical ? "Critical! You hit " : "You hit ";
    line += std::string(enemy) + " for " + std::to_string(damage);
    return WithStatus(std::move(line), inflicted, "it");
}

// A stunned miss gets its own wording, so the player can see that the status caused it.
std::string FightLog::PlayerMiss(std::string_view enemy, bool stunned) {
    return stunned ? "Stunned, you swing wide of " + std::string(enemy) + "." : "You miss " + std::string(enemy) + ".";
}

std::string FightLog::PlayerShocked(int damage) {
    return "The shock turns your blow on you: " + std::to_string(damage) + " damage.";
}

std::string FightLog::EnemyHit(std::string_view enemy, int damage, StatusType inflicted) {
    return WithStatus(std::string(enemy) + " hits you for " + std::to_string(damage), inflicted, "you");
}

std::string FightLog::EnemyBlocked(std::string_view enemy) { return "You block " + std::string(enemy) + "'s blow."; }

std::string FightLog::EnemyStunned(std::string_view enemy) { return std::string(enemy) + " is stunned and misses."; }

std::string FightLog::EnemyShocked(std::string_view enemy, int damage) {
    return "The shock turns " + std::string(enemy) + "'s blow on itself: " + std::to_string(damage) + " damage.";
}

std::string FightLog::StatusTick(StatusType status, std::string_view target, int damage) {
    // Bleed alone has its own word; any other status passed in reads as "Poison". Bleed on "Rat"
    // for 3 gives "Bleeding deals 3 to Rat."
    const std::string what = status == StatusType::Bleed ? "Bleeding" : "Poison";
    return what + " deals " + std::to_string(damage) + " to " + std::string(target) + ".";
}

}  // namespace delvyn
