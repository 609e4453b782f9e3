#pragma once
// One step of a music pattern, as PatternParser reads it from text such as "C4 - E4+G4 . x".
#include <vector>

namespace delvyn {

struct PatternStep {
    enum class Kind { Rest, Hold, Notes, Hit };
    Kind kind = Kind::Rest;
    std::vector<int> notes;  // MIDI note numbers (60 is middle C) for Notes
    float velocity = 1.0f;
};

}  // namespace delvyn
