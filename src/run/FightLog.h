#pragma once
// Two short lines under the hero's card that say what the last blows did (who hit whom, for how
// much, a critical, a miss, a status), so a fight that plays itself can be followed. The newest
// line is bright, the one before it dimmed. The run's combat writes it; a new fight clears it.
#include <string>
#include <string_view>

#include "content/StatusType.h"

namespace delvyn {

class Node;
class RichText;

class FightLog {
public:
    // `log` holds "latestText" and "earlierText".
    explicit FightLog(Node& log);

    void Clear();
    void Add(std::string line);
    const std::string& Latest() const;
    const std::string& Earlier() const;

    // The lines themselves, one per kind of blow.
    static std::string PlayerHit(std::string_view enemy, int damage, bool critical, StatusType inflicted);
    static std::string PlayerMiss(std::string_view enemy, bool stunned);
    static std::string PlayerShocked(int damage);
    static std::string EnemyHit(std::string_view enemy, int damage, StatusType inflicted);
    static std::string EnemyBlocked(std::string_view enemy);
    static std::string EnemyStunned(std::string_view enemy);
    static std::string EnemyShocked(std::string_view enemy, int damage);
    static std::string StatusTick(StatusType status, std::string_view target, int damage);
    static std::string_view StatusName(StatusType status);

private:
    RichText& latest;
    RichText& earlier;
};

}  // namespace delvyn
