/*
 * Checks the text form in which tunes are written: note names turned into MIDI numbers and
 * frequencies, and whole patterns turned into steps. Steps are separated by spaces, and a plus
 * joins notes into a chord. A bad pattern gives no steps at all, with an error that quotes the
 * offending piece where there is one.
 */
#include <gtest/gtest.h>

#include "assets/audio/PatternParser.h"

namespace delvyn {
namespace {

TEST(PatternParserTest, NamesNotesOnTheMidiScale) {
    // The number is (octave + 1) * 12 plus the semitone within the octave: Bb2 is 3 * 12 + 10 =
    // 46. C-1 and G9 are the two ends of the range, 0 and 127.
    const std::pair<const char*, int> cases[] = {{"C4", 60},  {"A4", 69}, {"C#4", 61}, {"Db4", 61},
                                                 {"Bb2", 46}, {"B3", 59}, {"C-1", 0},  {"G9", 127}};
    for (const auto& [name, midi] : cases) EXPECT_EQ(PatternParser::ParseNote(name), midi) << name;
    // Some of these are well formed but out of range: Ab9 would be 128 and C-2 would be -12.
    for (const char* bad : {"H4", "C", "C10", "c4", "C#", "Ab9", "C-2", "E#x"})
        EXPECT_FALSE(PatternParser::ParseNote(bad)) << bad;
    EXPECT_FLOAT_EQ(PatternParser::NoteFrequency(69), 440.0f);
    // Nine semitones below A4: 440 * 2^(-9/12) = 261.63.
    EXPECT_NEAR(PatternParser::NoteFrequency(60), 261.63f, 0.01f);
}

TEST(PatternParserTest, ReadsEveryKindOfStep) {
    std::string error;
    auto steps = PatternParser::Parse("C4 - | E3+G3+B3! . x X", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 6u);  // the bar line is not a step
    EXPECT_EQ((*steps)[0].kind, PatternStep::Kind::Notes);
    EXPECT_EQ((*steps)[0].notes, std::vector<int>{60});
    EXPECT_EQ((*steps)[1].kind, PatternStep::Kind::Hold);
    EXPECT_EQ((*steps)[2].notes, (std::vector<int>{52, 55, 59}));
    // The "!" at the end accents the whole chord, not just its last note.
    EXPECT_FLOAT_EQ((*steps)[2].velocity, PatternParser::ACCENT_VELOCITY);
    EXPECT_EQ((*steps)[3].kind, PatternStep::Kind::Rest);
    EXPECT_EQ((*steps)[4].kind, PatternStep::Kind::Hit);
    EXPECT_FLOAT_EQ((*steps)[4].velocity, PatternParser::SOFT_VELOCITY);
    EXPECT_FLOAT_EQ((*steps)[5].velocity, 1.0f);
}

TEST(PatternParserTest, RefusesBadPatternsNamingTheProblem) {
    const std::pair<const char*, const char*> cases[] = {
        {"C4 D4 Q4", "\"Q4\" is not a note"},
        {"C4+", "\"C4+\" is not a note"},
        {"- C4", "cannot start with \"-\""},
        {"  | | ", "no steps"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(PatternParser::Parse(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " gave: " << error;
    }
}

}  // namespace
}  // namespace delvyn
