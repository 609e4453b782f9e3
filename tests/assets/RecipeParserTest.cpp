/*
 * Feeds recipe text straight to RecipeParser and checks what reaches the RecipeBook and what the
 * error messages say. ParseSounds and ParseMusic return whether the text was accepted, add to the
 * book the caller passes in, and leave their complaints in Errors(). The refusal tests hold the
 * parser to two rules: a refused text adds nothing, and its message names the place and the
 * reason. Small builders wrap a fragment in an otherwise valid document, so that each case goes
 * wrong in one spot.
 */
#include <gtest/gtest.h>

#include "assets/audio/RecipeParser.h"

namespace delvyn {
namespace {

// Putting all messages in one string lets a test look for an expected fragment without knowing how
// many errors were reported or in which order.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Door_Open sets many of the optional keys. Paper_Slide_Down has zero variants, which is accepted
// because it is marked exact and so still has a clip.
const char* const GOOD_SOUNDS = R"({
  "sampleRate": 44100,
  "sounds": {
    "Door_Open": {"duration": 0.5, "gain": 0.7, "variants": 3, "seed": 9, "layers": [
      {"wave": "saw", "frequency": 90, "frequencyEnd": 140, "adsr": [0.01, 0.1, 0.5, 0.2], "lowpass": 900, "repeat": 2, "every": 0.1},
      {"wave": "noise", "length": 0.05, "highpass": 3000}
    ]},
    "Paper_Slide_Down": {"duration": 0.3, "exact": true, "variants": 0, "layers": [{"wave": "noise"}]}
  }
})";

// Both arguments are pasted in as raw JSON. soundExtra follows the duration value directly, so it
// must start with its own comma, as in , "gain": 2. The fixed name Bad is what makes the expected
// paths begin with sounds.Bad.
std::string SoundsWith(const std::string& layer, const std::string& soundExtra = "") {
    return R"({"sounds": {"Bad": {"duration": 0.5)" + soundExtra + R"(, "layers": [)" + layer + "]}}}";
}

TEST(RecipeParserTest, ReadsEffectRecipes) {
    RecipeParser parser;
    RecipeBook book;
    // The file name is just a label put in front of messages; the recipes come from the text in
    // the first argument.
    ASSERT_TRUE(parser.ParseSounds(GOOD_SOUNDS, "sfx.json", book)) << Joined(parser.Errors());
    EXPECT_EQ(book.sampleRate, 44100);
    ASSERT_EQ(book.sounds.size(), 2u);
    // Door_Open comes first both in the text and alphabetically, so this index holds whichever of
    // the two orders the book follows.
    const SoundRecipe& door = book.sounds[0];
    EXPECT_EQ(door.name, "Door_Open");
    EXPECT_FLOAT_EQ(door.duration, 0.5f);
    EXPECT_EQ(door.variants, 3);
    EXPECT_EQ(door.seed, 9u);
    ASSERT_EQ(door.layers.size(), 2u);
    EXPECT_EQ(door.layers[0].voice.wave, Waveform::Saw);
    EXPECT_FLOAT_EQ(door.layers[0].frequencyEnd, 140.0f);
    EXPECT_FLOAT_EQ(door.layers[0].voice.envelope.sustain, 0.5f);
    EXPECT_EQ(door.layers[0].repeat, 2);
    // Noise without a frequency draws a new value every sample: white noise.
    EXPECT_FLOAT_EQ(door.layers[1].frequency, 20000.0f);
    EXPECT_TRUE(book.sounds[1].exact);
    EXPECT_EQ(book.sounds[1].variants, 0);
}

TEST(RecipeParserTest, RefusesBadEffectRecipesWithThePathAndTheReason) {
    // The message need only be a part of what the parser reports, so some cases give the full path
    // and others just its last key.
    struct Case {
        std::string text;
        std::string message;
    };
    // The number 1e999 is well-formed but too large for a double, so the JSON library refuses it
    // and it gets the same message as broken text. Misspelt keys such as frequncy are errors too,
    // so a typing slip cannot silently leave a default in place.
    const Case cases[] = {
        {"{not json", "sfx.json: not valid JSON"},
        {SoundsWith(R"({"wave": "sine", "frequency": 1e999})"), "sfx.json: not valid JSON"},
        {R"({"sounds": {}})", "sounds: expected an object of named sounds"},
        {SoundsWith(R"({"wave": "squar"})"), "sounds.Bad.layers[0].wave: unknown waveform \"squar\""},
        {SoundsWith(R"({"frequency": 100})"), "sounds.Bad.layers[0].wave: missing"},
        {SoundsWith(R"({"wave": "sine", "frequncy": 100})"), "sounds.Bad.layers[0].frequncy: unknown key"},
        {SoundsWith(R"({"wave": "sine", "frequency": 0})"), "sounds.Bad.layers[0].frequency: 0 is outside 1 to 20000"},
        {SoundsWith(R"({"wave": "sine", "frequency": "high"})"), "frequency: expected a number, found string"},
        {SoundsWith(R"({"wave": "sine", "adsr": [0.1, 0.2, 0.3]})"), "adsr: expected [attack, decay, sustain, release]"},
        {SoundsWith(R"({"wave": "sine", "adsr": [0.1, 0.2, 1.5, 0.1]})"), "adsr: sustain is a level from 0 to 1"},
        {SoundsWith(R"({"wave": "sine", "repeat": 1.5})"), "repeat: expected a whole number"},
        {SoundsWith(R"({"wave": "sine"})", R"(, "variants": 0)"), "variants: 0 variants and not exact"},
        {SoundsWith(R"({"wave": "sine"})", R"(, "gain": 2)"), "sounds.Bad.gain: 2 is outside 0 to 1"},
        {R"({"sounds": {"Bad": {"layers": [{"wave": "sine"}]}}})", "sounds.Bad.duration: missing"},
        {R"({"sounds": {"Bad": {"duration": 0.5, "layers": []}}})", "sounds.Bad.layers: expected a list"},
    };
    for (const auto& c : cases) {
        // A fresh parser and book for each case keep an earlier case's errors or sounds from
        // deciding a later one.
        RecipeParser parser;
        RecipeBook book;
        EXPECT_FALSE(parser.ParseSounds(c.text, "sfx.json", book)) << c.text;
        EXPECT_TRUE(book.sounds.empty()) << "a refused file adds nothing: " << c.text;
        const std::string all = Joined(parser.Errors());
        EXPECT_NE(all.find(c.message), std::string::npos) << c.text << "\n gave " << all;
    }
}

TEST(RecipeParserTest, RefusesASecondSoundOfTheSameName) {
    RecipeParser parser;
    RecipeBook book;
    ASSERT_TRUE(parser.ParseSounds(GOOD_SOUNDS, "a.json", book));
    // The second read uses the same book, where both names are already taken. The size must stay
    // at 2, and the message must blame b.json, the file that came second.
    EXPECT_FALSE(parser.ParseSounds(GOOD_SOUNDS, "b.json", book));
    EXPECT_EQ(book.sounds.size(), 2u);
    EXPECT_NE(Joined(parser.Errors()).find("b.json: sounds.Door_Open: a sound of this name was read before"),
              std::string::npos);
}

// Supplies one melodic instrument, lead, and one drum, kick, with a pattern to suit each: a holds
// notes and beat holds hits. The default patterns are four steps long, which the length sums in
// the tests rely on.
std::string Music(const std::string& tracks, const std::string& patterns = R"({"a": "C4 - E4 .", "beat": "x . X ."})",
                  float tempo = 120) {
    return R"({"name": "song", "tempo": )" + std::to_string(tempo) +
           R"(, "echo": {"delay": 0.25, "feedback": 0.3, "mix": 0.2},
      "instruments": {"lead": {"wave": "triangle", "gate": 0.8},
                      "kick": {"wave": "sine", "drum": true, "frequency": 150, "frequencyEnd": 40}},
      "patterns": )" +
           patterns + R"(, "tracks": )" + tracks + "}";
}

TEST(RecipeParserTest, ReadsMusicWithRepeatsAndLength) {
    RecipeParser parser;
    RecipeBook book;
    ASSERT_TRUE(parser.ParseMusic(Music(R"([{"instrument": "lead", "play": ["a*3", "a"]},
                                           {"instrument": "kick", "stepsPerBeat": 4, "play": ["beat"]}])"),
                                  "song.json", book))
        << Joined(parser.Errors());
    ASSERT_EQ(book.music.size(), 1u);
    const MusicRecipe& song = book.music[0];
    EXPECT_EQ(song.name, "song");
    EXPECT_FLOAT_EQ(song.echo.delay, 0.25f);
    // "a*3" unfolds into three entries and the plain "a" adds a fourth, giving 4 * 4 = 16 steps.
    // The kick track has four steps at four a beat, so it lasts one beat, or 0.5 s, and the longer
    // track sets the song's length.
    EXPECT_EQ(song.tracks[0].patterns, (std::vector<std::string>{"a", "a", "a", "a"}));
    EXPECT_TRUE(song.instruments.at("kick").drum);
    // 16 steps at two a beat and 120 beats a minute: 4 s; the drum track is shorter.
    EXPECT_FLOAT_EQ(RecipeParser::MusicLength(song), 4.0f);
}

TEST(RecipeParserTest, RefusesBadMusic) {
    // In the length case 99 + 99 patterns of four steps make 792 steps. At 30 beats a minute and
    // two steps a beat a step lasts one second, hence 792 s against the limit of 120 s. A repeat
    // of zero is refused instead of dropping the pattern.
    const std::pair<std::string, std::string> cases[] = {
        {Music(R"([{"instrument": "lead", "play": ["b"]}])"), "tracks[0].play[0]: no pattern named \"b\""},
        {Music(R"([{"instrument": "horn", "play": ["a"]}])"), "tracks[0].instrument: no instrument named \"horn\""},
        {Music(R"([{"instrument": "lead", "play": ["a*0"]}])"), "a repeat is written name*N"},
        {Music(R"([{"instrument": "lead", "play": ["beat"]}])"),
         "pattern \"beat\" has drum hits (x) but \"lead\" is not a drum"},
        {Music(R"([{"instrument": "lead", "play": ["a"]}])", R"({"a": "C4 Z9"})"), "patterns.a: \"Z9\" is not a note"},
        {Music(R"([{"instrument": "lead", "play": ["a*99", "a*99"]}])", R"({"a": "C4 - E4 ."})", 30.0f),
         "tracks: the track lasts 792 s, longer than 120 s"},
        {Music(R"([])"), "tracks: expected a list of at least one track"},
    };
    for (const auto& [text, message] : cases) {
        RecipeParser parser;
        RecipeBook book;
        // The expected message labels the failure, since the whole song text would be long to
        // print.
        EXPECT_FALSE(parser.ParseMusic(text, "song.json", book)) << message;
        EXPECT_TRUE(book.music.empty());
        const std::string all = Joined(parser.Errors());
        EXPECT_NE(all.find(message), std::string::npos) << all;
    }
}

}  // namespace
}  // namespace delvyn
