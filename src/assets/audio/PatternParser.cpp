/*
 * Turns pattern text into steps in two layers. Parse cuts the text at whitespace and settles the
 * one-character tokens itself; any other token goes to ParseChord, which splits it at the plus
 * signs and has ParseNote turn each part into a MIDI number. Failure travels upwards as nullopt
 * and only Parse words the message, so the first bad token ends the whole pattern.
 */
#include "assets/audio/PatternParser.h"

#include <cmath>

namespace delvyn {

namespace {

std::optional<int> LetterSemitone(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return std::nullopt;
    }
}

std::vector<std::string_view> SplitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n') ++end;
        if (end > i) tokens.push_back(text.substr(i, end - i));
        i = end;
    }
    return tokens;
}

std::optional<PatternStep> ParseChord(std::string_view token) {
    PatternStep step;
    step.kind = PatternStep::Kind::Notes;
    // The length test keeps a lone "!" whole, so it fails as a note instead of leaving an empty
    // token.
    if (token.size() > 1 && token.back() == '!') {
        step.velocity = PatternParser::ACCENT_VELOCITY;
        token.remove_suffix(1);
    }
    size_t start = 0;
    // With <= rather than <, "C3+" runs once more on the empty part after the plus and is refused.
    while (start <= token.size()) {
        size_t plus = token.find('+', start);
        if (plus == std::string_view::npos) plus = token.size();
        auto note = PatternParser::ParseNote(token.substr(start, plus - start));
        if (!note) return std::nullopt;
        step.notes.push_back(*note);
        start = plus + 1;
    }
    return step;
}

}  // namespace

std::optional<int> PatternParser::ParseNote(std::string_view name) {
    if (name.size() < 2 || name.size() > 4) return std::nullopt;
    auto semitone = LetterSemitone(name[0]);
    if (!semitone) return std::nullopt;
    size_t pos = 1;
    int accidental = 0;
    if (name[pos] == '#') accidental = 1, ++pos;
    else if (name[pos] == 'b') accidental = -1, ++pos;
    bool negative = false;
    if (pos < name.size() && name[pos] == '-') negative = true, ++pos;
    // Exactly one digit must remain. The length is compared first, so "C#" is refused before
    // name[pos] would read past its end.
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9') return std::nullopt;
    const int octave = (negative ? -1 : 1) * (name[pos] - '0');
    // Bb2 gives (2 + 1) * 12 + 11 - 1 = 46. The range test below matters at both ends: Cb-1 gives
    // -1 and G#9 gives 128.
    const int midi = (octave + 1) * 12 + *semitone + accidental;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

std::optional<std::vector<PatternStep>> PatternParser::Parse(std::string_view text, std::string& error) {
    std::vector<PatternStep> steps;
    for (std::string_view token : SplitTokens(text)) {
        if (token == "|") continue;
        PatternStep step;
        if (token == ".") {
            step.kind = PatternStep::Kind::Rest;
        } else if (token == "-") {
            // Any earlier step will do, a rest or a hit included, but a bar line is not a step.
            if (steps.empty()) {
                error = "a pattern cannot start with \"-\" (nothing to hold)";
                return std::nullopt;
            }
            step.kind = PatternStep::Kind::Hold;
        } else if (token == "x" || token == "X") {
            step.kind = PatternStep::Kind::Hit;
            step.velocity = token == "x" ? SOFT_VELOCITY : 1.0f;
        } else if (auto chord = ParseChord(token)) {
            step = *chord;
        } else {
            error = "\"" + std::string(token) +
                    "\" is not a note (like C4, F#3, Bb2), a chord (C3+E3+G3), \"-\", \".\" or \"x\"";
            return std::nullopt;
        }
        steps.push_back(step);
    }
    if (steps.empty()) {
        error = "the pattern has no steps";
        return std::nullopt;
    }
    return steps;
}

// Twelve semitones double the result: 69 gives 440, 81 gives 880.
float PatternParser::NoteFrequency(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

}  // namespace delvyn
