#pragma once
// A transition between animator states, taken when its trigger is set (or, without a trigger,
// as soon as its conditions hold) while the animator is in `from`.
#include <string>
#include <vector>

namespace delvyn {

struct AnimatorCondition {
    enum class Test { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
    std::string parameter;
    Test test = Test::IsTrue;
    float threshold = 0.0f;  // for the numeric tests on float and int parameters
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;     // empty: taken on the conditions alone
    bool atClipEnd = false;  // only once the current clip has ended
    std::vector<AnimatorCondition> conditions;
};

}  // namespace delvyn
