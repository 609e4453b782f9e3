/*
 * Turns JSON recipes into the structs of a RecipeBook, collecting every problem it meets instead
 * of stopping at the first. LoadFolder feeds file texts to ParseSounds and ParseMusic; each of
 * these makes a FieldReader over the shared error list, and the Read functions below pull fields
 * through it. A bad field is reported and replaced by a fallback so that reading can go on, which
 * means a half-valid recipe exists for a while. The two Parse methods therefore ask the reader's
 * Ok before they let anything into the book.
 */
#include "assets/audio/RecipeParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "assets/audio/PatternParser.h"

namespace delvyn {

namespace {

using nlohmann::json;

// Serves both as the upper limit of pitches and filter cutoffs and as the default rate of noise
// layers.
constexpr float MAX_FREQUENCY = 20000.0f;

using KeyList = std::vector<std::string>;

// The keys ReadVoice understands, shared by layers and instruments. A new field has to be added
// here as well as in ReadVoice, or Object reports it as unknown.
const KeyList VOICE_KEYS = {"wave",        "gain",    "duty",    "adsr",        "lowpass",      "lowpassEnd", "highpass",
                            "highpassEnd", "fmRatio", "fmIndex", "vibratoRate", "vibratoDepth", "unison",     "detune"};
const KeyList LAYER_KEYS = {"frequency", "frequencyEnd", "start", "length", "repeat", "every", "pitchStep", "gainStep"};
const KeyList INSTRUMENT_KEYS = {"drum", "frequency", "frequencyEnd", "gate"};

KeyList Keys(const KeyList& a, const KeyList& b) {
    KeyList all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// Builds the dotted paths of the messages, such as "sounds.hit.layers[0].gain". The document root
// has an empty path, which must not leave a leading dot.
std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

std::string TypeName(const json& value) { return value.type_name(); }

// A stream prints 0.05 as "0.05", where std::to_string would give "0.050000".
std::string FormatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Reads typed fields out of JSON objects, recording each problem with its path.
class FieldReader {
public:
    // Keeps a reference to the caller's list, which must outlive the reader, and notes its length
    // now. Ok compares against that length, so problems left by earlier files do not count against
    // this one.
    FieldReader(std::string sourceName, std::vector<std::string>& problems)
        : source(std::move(sourceName)), errors(problems), errorsAtStart(problems.size()) {}

    bool Ok() const { return errors.size() == errorsAtStart; }

    void Fail(const std::string& path, const std::string& message) {
        errors.push_back(source + ": " + (path.empty() ? "" : path + ": ") + message);
    }

    // True when `value` is an object; each key not in `allowed` is reported.
    bool Object(const json& value, const std::string& path, const KeyList& allowed) {
        if (!value.is_object()) {
            Fail(path, "expected an object, found " + TypeName(value));
            return false;
        }
        // An unknown key is reported but does not change the result: true only says that fields
        // can be looked up, so the known ones are still checked in the same run.
        for (const auto& item : value.items()) {
            if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
                Fail(Join(path, item.key()), "unknown key");
            }
        }
        return true;
    }

    // A missing key gives the fallback silently; a wrong type or a value out of range gives it
    // with a report. The fallback itself is never compared with min and max, and some callers use
    // that to pass a value no file could contain.
    float Number(const json& object, const std::string& path, const char* key, float fallback, float min, float max) {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_number()) {
            Fail(Join(path, key), "expected a number, found " + TypeName(*it));
            return fallback;
        }
        const float value = it->get<float>();
        // Written as a negated "inside" test because every comparison with NaN is false, so NaN is
        // refused too.
        if (!(value >= min && value <= max)) {
            Fail(Join(path, key), FormatNumber(value) + " is outside " + FormatNumber(min) + " to " + FormatNumber(max));
            return fallback;
        }
        return value;
    }

    int Integer(const json& object, const std::string& path, const char* key, int fallback, int min, int max) {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        // The JSON type decides, not the value: 2 is accepted, while 2.0 is stored as a
        // floating-point number and refused.
        if (!it->is_number_integer()) {
            Fail(Join(path, key), "expected a whole number, found " + TypeName(*it));
            return fallback;
        }
        // Compared in the wide type before narrowing, so 4294967297 is refused instead of turning
        // into 1.
        const long long value = it->get<long long>();
        if (value < min || value > max) {
            Fail(Join(path, key),
                 std::to_string(value) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
            return fallback;
        }
        return static_cast<int>(value);
    }

    bool Bool(const json& object, const std::string& path, const char* key, bool fallback) {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_boolean()) {
            Fail(Join(path, key), "expected true or false, found " + TypeName(*it));
            return fallback;
        }
        return it->get<bool>();
    }

    // Returns an empty string for a missing or wrongly typed value. `required` only decides
    // whether absence is reported; a wrong type always is.
    std::string String(const json& object, const std::string& path, const char* key, bool required) {
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) Fail(Join(path, key), "missing");
            return {};
        }
        if (!it->is_string()) {
            Fail(Join(path, key), "expected a string, found " + TypeName(*it));
            return {};
        }
        return it->get<std::string>();
    }

private:
    std::string source;
    std::vector<std::string>& errors;
    size_t errorsAtStart;
};

std::optional<Waveform> ParseWaveform(const std::string& name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

// Without "adsr" the defaults of Envelope apply. The four numbers stand or fall together: one bad
// value reports the problem and brings back all the defaults, never a mixture.
Envelope ReadEnvelope(FieldReader& reader, const json& object, const std::string& path) {
    Envelope envelope;
    auto it = object.find("adsr");
    if (it == object.end()) return envelope;
    const std::string where = Join(path, "adsr");
    // The array and size tests come first, so the indexing below always finds four elements and
    // each get has a number to convert.
    if (!it->is_array() || it->size() != 4 ||
        !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
        reader.Fail(where, "expected [attack, decay, sustain, release] (four numbers)");
        return envelope;
    }
    const float values[4] = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    // Index 2 is left out because sustain is a level, not a time, and has its own range below.
    if (values[0] < 0 || values[1] < 0 || values[3] < 0 || values[0] > 10 || values[1] > 10 || values[3] > 10) {
        reader.Fail(where, "attack, decay and release are seconds from 0 to 10");
        return envelope;
    }
    if (values[2] < 0 || values[2] > 1) {
        reader.Fail(where, "sustain is a level from 0 to 1");
        return envelope;
    }
    return {values[0], values[1], values[2], values[3]};
}

// Reads the fields shared by layers and instruments. It does not look for unknown keys, since it
// cannot know which others its caller allows; the caller runs Object with the combined list first.
SynthVoice ReadVoice(FieldReader& reader, const json& object, const std::string& path) {
    SynthVoice voice;
    const std::string wave = reader.String(object, path, "wave", true);
    // An empty result skips the lookup, so a missing wave gives one message rather than two. After
    // an unknown name the voice keeps its default wave and reading goes on.
    if (!wave.empty()) {
        if (auto parsed = ParseWaveform(wave)) voice.wave = *parsed;
        else reader.Fail(Join(path, "wave"), "unknown waveform \"" + wave + "\" (sine, square, saw, triangle, noise)");
    }
    // Passing the field's own value as the fallback leaves that default to be set in SynthVoice
    // alone.
    voice.gain = reader.Number(object, path, "gain", voice.gain, 0.0f, 4.0f);
    voice.duty = reader.Number(object, path, "duty", voice.duty, 0.05f, 0.95f);
    voice.envelope = ReadEnvelope(reader, object, path);
    voice.lowpass = reader.Number(object, path, "lowpass", 0.0f, 0.0f, MAX_FREQUENCY);
    voice.lowpassEnd = reader.Number(object, path, "lowpassEnd", 0.0f, 0.0f, MAX_FREQUENCY);
    voice.highpass = reader.Number(object, path, "highpass", 0.0f, 0.0f, MAX_FREQUENCY);
    voice.highpassEnd = reader.Number(object, path, "highpassEnd", 0.0f, 0.0f, MAX_FREQUENCY);
    voice.fmRatio = reader.Number(object, path, "fmRatio", 0.0f, 0.0f, 32.0f);
    voice.fmIndex = reader.Number(object, path, "fmIndex", 0.0f, 0.0f, 32.0f);
    voice.vibratoRate = reader.Number(object, path, "vibratoRate", 0.0f, 0.0f, 40.0f);
    voice.vibratoDepth = reader.Number(object, path, "vibratoDepth", 0.0f, 0.0f, 12.0f);
    voice.unison = reader.Integer(object, path, "unison", 1, 1, 7);
    voice.detune = reader.Number(object, path, "detune", 0.0f, 0.0f, 100.0f);
    return voice;
}

// `duration` is the length of the whole sound and caps start, length and every, each on its own.
// An object of the wrong type returns a default layer, which goes no further because the failure
// is already recorded.
SoundLayer ReadLayer(FieldReader& reader, const json& object, const std::string& path, float duration) {
    SoundLayer layer;
    if (!reader.Object(object, path, Keys(VOICE_KEYS, LAYER_KEYS))) return layer;
    // Has to come before the frequency is read, because the default frequency depends on the wave
    // found here.
    layer.voice = ReadVoice(reader, object, path);
    // Noise "frequency" is the rate at which it draws new values: white unless asked otherwise.
    const float defaultFrequency = layer.voice.wave == Waveform::Noise ? MAX_FREQUENCY : layer.frequency;
    layer.frequency = reader.Number(object, path, "frequency", defaultFrequency, 1.0f, MAX_FREQUENCY);
    layer.frequencyEnd = reader.Number(object, path, "frequencyEnd", 0.0f, 0.0f, MAX_FREQUENCY);
    layer.start = reader.Number(object, path, "start", 0.0f, 0.0f, duration);
    layer.length = reader.Number(object, path, "length", 0.0f, 0.0f, duration);
    layer.repeat = reader.Integer(object, path, "repeat", 1, 1, 64);
    layer.every = reader.Number(object, path, "every", 0.0f, 0.0f, duration);
    layer.pitchStep = reader.Number(object, path, "pitchStep", 0.0f, -24.0f, 24.0f);
    layer.gainStep = reader.Number(object, path, "gainStep", 1.0f, 0.0f, 4.0f);
    return layer;
}

void ReadSound(FieldReader& reader, const std::string& name, const json& object, const std::string& path,
               std::vector<SoundRecipe>& out) {
    if (!reader.Object(object, path, {"duration", "gain", "variants", "exact", "pitchVariance", "seed", "layers"})) return;
    // The recipe is appended to `out` even when fields were bad; only a missing or empty layer
    // list holds it back. The caller must check the reader before using `out`.
    SoundRecipe recipe;
    recipe.name = name;
    // Number says nothing about a missing key, so the required duration is checked separately on
    // the next line. The fallback -1 lies outside the accepted range and cannot be mistaken for a
    // value from the file.
    recipe.duration = reader.Number(object, path, "duration", -1.0f, 0.01f, RecipeParser::MAX_SOUND_SECONDS);
    if (!object.contains("duration")) reader.Fail(Join(path, "duration"), "missing");
    recipe.gain = reader.Number(object, path, "gain", recipe.gain, 0.0f, 1.0f);
    recipe.exact = reader.Bool(object, path, "exact", false);
    recipe.variants = reader.Integer(object, path, "variants", recipe.variants, 0, RecipeParser::MAX_VARIANTS);
    // No variants is a valid choice only together with "exact", which still yields the one clip
    // named after the sound.
    if (recipe.variants == 0 && !recipe.exact)
        reader.Fail(Join(path, "variants"), "0 variants and not exact: no clip would be made");
    recipe.pitchVariance = reader.Number(object, path, "pitchVariance", recipe.pitchVariance, 0.0f, 0.5f);
    // The range starts at 0, so the cast to unsigned cannot change the value.
    recipe.seed = static_cast<uint32_t>(reader.Integer(object, path, "seed", 1, 0, 1 << 30));
    auto layers = object.find("layers");
    if (layers == object.end() || !layers->is_array() || layers->empty()) {
        reader.Fail(Join(path, "layers"), "expected a list of at least one layer");
        return;
    }
    // After a bad duration the fallback is -1, and a range of 0 to -1 would refuse even a start of
    // 0 in every layer. Raising it to 0.01 keeps the range valid.
    const float duration = std::max(recipe.duration, 0.01f);
    for (size_t i = 0; i < layers->size(); ++i) {
        recipe.layers.push_back(
            ReadLayer(reader, (*layers)[i], Join(path, "layers[" + std::to_string(i) + "]"), duration));
    }
    out.push_back(std::move(recipe));
}

Instrument ReadInstrument(FieldReader& reader, const json& object, const std::string& path) {
    Instrument instrument;
    if (!reader.Object(object, path, Keys(VOICE_KEYS, INSTRUMENT_KEYS))) return instrument;
    instrument.voice = ReadVoice(reader, object, path);
    instrument.drum = reader.Bool(object, path, "drum", false);
    // Zero is allowed here because only drums need a pitch of their own; melodic instruments may
    // leave it out. The check for drums follows once both fields are known.
    instrument.drumFrequency = reader.Number(object, path, "frequency", 0.0f, 0.0f, MAX_FREQUENCY);
    instrument.drumFrequencyEnd = reader.Number(object, path, "frequencyEnd", 0.0f, 0.0f, MAX_FREQUENCY);
    if (instrument.drum && instrument.drumFrequency <= 0.0f)
        reader.Fail(Join(path, "frequency"), "a drum needs its own frequency");
    instrument.gate = reader.Number(object, path, "gate", instrument.gate, 0.05f, 1.0f);
    return instrument;
}

// "name" or "name*3": a pattern and how many times it plays.
void ExpandPlayEntry(FieldReader& reader, const std::string& entry, const std::string& path, const MusicRecipe& recipe,
                     std::vector<std::string>& out) {
    std::string name = entry;
    int times = 1;
    // For "verse*3" the name becomes "verse" and the count "3", and three copies of the name are
    // appended. Only the first star splits, so "a*b*2" leaves the count "b*2", which is refused.
    const size_t star = entry.find('*');
    if (star != std::string::npos) {
        name = entry.substr(0, star);
        const std::string count = entry.substr(star + 1);
        // The order matters: std::stoi throws on empty or non-numeric text and on numbers too
        // large for an int, so it runs only once one or two digits are certain. Its own test
        // catches "0" and "00".
        if (count.empty() || count.size() > 2 || !std::all_of(count.begin(), count.end(), ::isdigit) ||
            std::stoi(count) < 1) {
            reader.Fail(path, "\"" + entry + "\": a repeat is written name*N with N from 1 to 99");
            return;
        }
        times = std::stoi(count);
    }
    // Only names of existing patterns reach `out`, which lets ReadTrack look them up with at()
    // without a throw.
    if (!recipe.patterns.count(name)) {
        reader.Fail(path, "no pattern named \"" + name + "\"");
        return;
    }
    out.insert(out.end(), times, name);
}

// Checks names against `recipe`, so its instruments and patterns must be filled in before the
// first track is read.
MusicTrack ReadTrack(FieldReader& reader, const json& object, const std::string& path, const MusicRecipe& recipe) {
    MusicTrack track;
    if (!reader.Object(object, path, {"instrument", "gain", "transpose", "stepsPerBeat", "play"})) return track;
    track.instrument = reader.String(object, path, "instrument", true);
    if (!track.instrument.empty() && !recipe.instruments.count(track.instrument)) {
        reader.Fail(Join(path, "instrument"), "no instrument named \"" + track.instrument + "\"");
    }
    track.gain = reader.Number(object, path, "gain", 1.0f, 0.0f, 4.0f);
    track.transpose = reader.Integer(object, path, "transpose", 0, -36, 36);
    track.stepsPerBeat = reader.Integer(object, path, "stepsPerBeat", 2, 1, 16);
    auto play = object.find("play");
    if (play == object.end() || !play->is_array() || play->empty()) {
        reader.Fail(Join(path, "play"), "expected a list of pattern names");
        return track;
    }
    // A bad entry is reported and left out, and the rest of the list is still expanded.
    for (size_t i = 0; i < play->size(); ++i) {
        const std::string where = Join(path, "play[" + std::to_string(i) + "]");
        if (!(*play)[i].is_string()) reader.Fail(where, "expected a pattern name");
        else ExpandPlayEntry(reader, (*play)[i].get<std::string>(), where, recipe, track.patterns);
    }
    // Needs the expanded pattern list from the loop above. An instrument that was not found has
    // been reported already and is passed over here.
    auto instrument = recipe.instruments.find(track.instrument);
    if (instrument != recipe.instruments.end() && !instrument->second.drum) {
        // Hits carry no pitch, so only a drum, with its own frequency, can play them. The opposite
        // is accepted: a drum's patterns may contain notes.
        for (const auto& name : track.patterns) {
            const auto& steps = recipe.patterns.at(name);
            if (std::any_of(steps.begin(), steps.end(),
                            [](const PatternStep& s) { return s.kind == PatternStep::Kind::Hit; })) {
                reader.Fail(Join(path, "play"),
                            "pattern \"" + name + "\" has drum hits (x) but \"" + track.instrument + "\" is not a drum");
                // One message a track is enough; the same pattern may appear in the list many
                // times.
                break;
            }
        }
    }
    return track;
}

// Stores only patterns that parsed. A track that plays a broken one therefore also reports "no
// pattern named", so the pattern's own message, which comes earlier, is the one to fix first.
void ReadPatterns(FieldReader& reader, const json& object, MusicRecipe& recipe) {
    auto patterns = object.find("patterns");
    if (patterns == object.end() || !patterns->is_object()) {
        reader.Fail("patterns", "expected an object of named patterns");
        return;
    }
    for (const auto& item : patterns->items()) {
        const std::string where = Join("patterns", item.key());
        if (!item.value().is_string()) {
            reader.Fail(where, "expected the pattern's text");
            continue;
        }
        std::string error;
        if (auto steps = PatternParser::Parse(item.value().get<std::string>(), error))
            recipe.patterns[item.key()] = *steps;
        else reader.Fail(where, error);
    }
}

// Fills `recipe` in place and returns nothing: whether it can be used is known only from the
// reader's Ok afterwards.
void ReadMusicBody(FieldReader& reader, const json& object, MusicRecipe& recipe) {
    recipe.name = reader.String(object, "", "name", true);
    recipe.tempo = reader.Number(object, "", "tempo", recipe.tempo, 30.0f, 300.0f);
    recipe.gain = reader.Number(object, "", "gain", recipe.gain, 0.0f, 1.0f);
    recipe.tail = reader.Number(object, "", "tail", recipe.tail, 0.0f, 10.0f);
    // The fallback 0 lies below the accepted minimum on purpose: it stands for "use the book's
    // rate" and arises only when the key is absent. A 0 written in the file is refused.
    recipe.sampleRate = reader.Integer(object, "", "sampleRate", 0, 8000, 48000);
    recipe.seed = static_cast<uint32_t>(reader.Integer(object, "", "seed", 1, 0, 1 << 30));
    // Echo is optional. Without the key, or when its value is not an object, all three fields stay
    // 0.
    if (auto echo = object.find("echo");
        echo != object.end() && reader.Object(*echo, "echo", {"delay", "feedback", "mix"})) {
        recipe.echo.delay = reader.Number(*echo, "echo", "delay", 0.0f, 0.0f, 2.0f);
        recipe.echo.feedback = reader.Number(*echo, "echo", "feedback", 0.0f, 0.0f, 0.9f);
        recipe.echo.mix = reader.Number(*echo, "echo", "mix", 0.0f, 0.0f, 1.0f);
    }
    // Instruments and patterns are read before the tracks because ReadTrack looks up both by name.
    // With the tracks first, every name would be reported as missing.
    auto instruments = object.find("instruments");
    if (instruments == object.end() || !instruments->is_object() || instruments->empty()) {
        reader.Fail("instruments", "expected an object of named instruments");
    } else {
        for (const auto& item : instruments->items()) {
            recipe.instruments[item.key()] = ReadInstrument(reader, item.value(), Join("instruments", item.key()));
        }
    }
    ReadPatterns(reader, object, recipe);
    auto tracks = object.find("tracks");
    if (tracks == object.end() || !tracks->is_array() || tracks->empty()) {
        reader.Fail("tracks", "expected a list of at least one track");
        return;
    }
    for (size_t i = 0; i < tracks->size(); ++i) {
        recipe.tracks.push_back(ReadTrack(reader, (*tracks)[i], "tracks[" + std::to_string(i) + "]", recipe));
    }
}

// Turns the library's exception into an ordinary message, so callers only have to test for
// nullopt. The path is empty because no field has been reached yet.
std::optional<json> ParseJson(const std::string& text, FieldReader& reader) {
    try {
        return json::parse(text);
    } catch (const json::exception& error) {
        // Not only syntax: a number too large for a double is refused here as well.
        reader.Fail("", std::string("not valid JSON (") + error.what() + ")");
        return std::nullopt;
    }
}

// Gives nullopt only when the file cannot be opened. An empty file comes back as an empty string
// and is then refused by the JSON parser.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// All or nothing: sounds and sample rate are kept in locals until the whole text has passed, so a
// refused text leaves `book` as it was.
bool RecipeParser::ParseSounds(const std::string& text, const std::string& source, RecipeBook& book) {
    FieldReader reader(source, errors);
    auto document = ParseJson(text, reader);
    if (!document || !reader.Object(*document, "", {"sampleRate", "sounds"})) return false;
    // A text without its own rate keeps the one already in the book.
    const int sampleRate = reader.Integer(*document, "", "sampleRate", book.sampleRate, 8000, 48000);
    auto sounds = document->find("sounds");
    if (sounds == document->end() || !sounds->is_object() || sounds->empty()) {
        reader.Fail("sounds", "expected an object of named sounds");
        return false;
    }
    std::vector<SoundRecipe> read;
    for (const auto& item : sounds->items()) {
        // Compares with the book only, since a parsed JSON object holds each key once and names
        // cannot repeat within one text. A known name is still read in full, so its other mistakes
        // show up too.
        const bool known = std::any_of(book.sounds.begin(), book.sounds.end(),
                                       [&](const SoundRecipe& s) { return s.name == item.key(); });
        if (known) reader.Fail(Join("sounds", item.key()), "a sound of this name was read before");
        ReadSound(reader, item.key(), item.value(), Join("sounds", item.key()), read);
    }
    if (!reader.Ok()) return false;
    book.sampleRate = sampleRate;
    for (auto& recipe : read) book.sounds.push_back(std::move(recipe));
    return true;
}

// Builds the track in a local recipe and moves it into the book as the last step, after the length
// and name checks.
bool RecipeParser::ParseMusic(const std::string& text, const std::string& source, RecipeBook& book) {
    FieldReader reader(source, errors);
    auto document = ParseJson(text, reader);
    if (!document || !reader.Object(*document, "",
                                    {"name", "tempo", "gain", "tail", "sampleRate", "seed", "echo", "instruments",
                                     "patterns", "tracks"})) {
        return false;
    }
    MusicRecipe recipe;
    ReadMusicBody(reader, *document, recipe);
    // The length is judged only for a recipe without problems so far; fallback values or dropped
    // patterns would make the figure meaningless. The tail is not part of it.
    if (reader.Ok() && MusicLength(recipe) > MAX_MUSIC_SECONDS) {
        reader.Fail("tracks", "the track lasts " + FormatNumber(MusicLength(recipe)) + " s, longer than " +
                                  FormatNumber(MAX_MUSIC_SECONDS) + " s");
    }
    // Runs even after other problems, so a duplicate name is reported in the same go.
    for (const auto& other : book.music) {
        if (other.name == recipe.name) reader.Fail("name", "a track named \"" + recipe.name + "\" was read before");
    }
    if (!reader.Ok()) return false;
    book.music.push_back(std::move(recipe));
    return true;
}

// Carries on after a bad file, so one call gathers the problems of the whole folder. False does
// not mean an empty book: files that passed have already been added.
bool RecipeParser::LoadFolder(const std::string& dir, RecipeBook& book) {
    namespace fs = std::filesystem;
    const size_t errorsAtStart = errors.size();
    const fs::path root(dir);
    // The result of ParseSounds can be ignored, because each failure adds to `errors` and the
    // count is compared at the end.
    if (auto text = ReadWholeFile(root / "sfx.json")) ParseSounds(*text, (root / "sfx.json").string(), book);
    else errors.push_back((root / "sfx.json").string() + ": cannot be read");
    std::vector<fs::path> musicFiles;
    std::error_code ec;
    // With the error code, a missing music folder gives an empty loop instead of an exception, so
    // a folder without music is not an error.
    for (const auto& entry : fs::directory_iterator(root / "music", ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") musicFiles.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes the order of tracks in the book and decides
    // which of two tracks with the same name counts as the duplicate.
    std::sort(musicFiles.begin(), musicFiles.end());
    for (const auto& file : musicFiles) {
        if (auto text = ReadWholeFile(file)) ParseMusic(*text, file.string(), book);
        else errors.push_back(file.string() + ": cannot be read");
    }
    return errors.size() == errorsAtStart;
}

// Takes the longest track rather than the sum. Names without a pattern add no steps. Tempo and
// stepsPerBeat must not be 0, which the reader ensures with minimums of 30 and 1.
float RecipeParser::MusicLength(const MusicRecipe& recipe) {
    float longest = 0.0f;
    for (const auto& track : recipe.tracks) {
        size_t steps = 0;
        for (const auto& name : track.patterns) {
            auto it = recipe.patterns.find(name);
            if (it != recipe.patterns.end()) steps += it->second.size();
        }
        // At tempo 120 with 2 steps a beat, a step lasts 60 / 240 = 0.25 s, so 16 steps take 4 s.
        const float stepSeconds = 60.0f / (recipe.tempo * static_cast<float>(track.stepsPerBeat));
        longest = std::max(longest, static_cast<float>(steps) * stepSeconds);
    }
    return longest;
}

}  // namespace delvyn
