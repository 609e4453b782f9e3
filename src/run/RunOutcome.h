#pragma once
// How a played run ended: the deck completed at least once and left, left before that, the player
// fell, or the run never came back to the town within its time limit.

namespace delvyn {

enum class RunOutcome { Completed, Fled, Lost, Stuck };

}  // namespace delvyn
