#pragma once
// Who speaks a walk-through: Vozur, the town's mimic guide, says almost everything; Deziv speaks
// only about the golden enemies.
namespace delvyn {

enum class TutorialCharacter { Vozur = 0, Deziv = 1 };

}  // namespace delvyn
