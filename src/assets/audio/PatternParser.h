#pragma once
// Reads the text notation of music patterns. Tokens are separated by spaces, one token a step:
//   C4, F#3, Bb5     a note (MIDI octave numbering: C4 is middle C, A4 is 440 Hz)
//   C3+E3+G3         a chord
//   -                hold the previous note or chord one more step
//   .                rest
//   x, X             a drum hit, soft and loud
//   |                bar line, ignored (for the reader's eye)
// A note or chord may end in "!" for an accent.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/audio/PatternStep.h"

namespace delvyn {

class PatternParser {
public:
    static constexpr float SOFT_VELOCITY = 0.7f;
    static constexpr float ACCENT_VELOCITY = 1.25f;

    // The MIDI number of a note name such as "C#4", or none.
    static std::optional<int> ParseNote(std::string_view name);
    // The steps of a pattern, or none with `error` naming the first bad token.
    static std::optional<std::vector<PatternStep>> Parse(std::string_view text, std::string& error);
    // Frequency in Hz of a MIDI note (equal temperament, A4 = 440 Hz).
    static float NoteFrequency(float midiNote);
};

}  // namespace delvyn
