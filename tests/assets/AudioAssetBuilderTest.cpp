/*
 * Builds a tiny recipe book into a temporary folder and checks what lands on disk: the sound and
 * music files, and the index that lists them. The index is compared in two forms, as returned by
 * the build and as parsed back from its file. A second build over the same folder must repeat the
 * song byte for byte and clear out clips that no recipe makes. The last test feeds index text
 * straight to the parser to check which entries it refuses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "assets/audio/AudioAssetBuilder.h"
#include "assets/audio/PatternParser.h"
#include "assets/audio/WavFile.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, because the stream iterator is then at its
// end from the start.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The book makes four clips: two numbered variants of Click, one Slide and one song.
RecipeBook TinyBook() {
    RecipeBook book;
    book.sampleRate = 8000;
    SoundRecipe click;
    click.name = "Click";
    click.duration = 0.05f;
    click.variants = 2;
    click.layers.push_back(SoundLayer{});
    book.sounds.push_back(click);
    SoundRecipe exact = click;
    exact.name = "Slide";
    // An exact sound is written once under its plain name, with no _01 suffix, even though its
    // variants are set to 0 here.
    exact.exact = true;
    exact.variants = 0;
    book.sounds.push_back(exact);
    MusicRecipe song;
    song.name = "tiny_song";
    song.tempo = 240.0f;
    song.tail = 0.1f;
    // The song's own rate is used instead of the book's 8000, which the WAV header check relies
    // on.
    song.sampleRate = 4000;
    song.instruments["lead"] = Instrument{};
    std::string error;
    song.patterns["a"] = *PatternParser::Parse("C4 E4 G4 .", error);
    song.tracks.push_back({"lead", 1.0f, 0, 2, {"a"}});
    book.music.push_back(song);
    return book;
}

class AudioAssetBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests within one process share the path, so it is wiped before as well as after.
        dir = fs::temp_directory_path() / ("delvyn-audio-test-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AudioAssetBuilderTest, WritesEveryClipAndAnIndexOfThem) {
    const auto result = AudioAssetBuilder::Build(TinyBook(), dir.string(), 2);
    ASSERT_TRUE(result.ok) << ::testing::PrintToString(result.errors);
    ASSERT_EQ(result.index.sfx.size(), 3u);
    EXPECT_EQ(result.index.sfx[0], (AudioClipEntry{"Click_01", "sfx/Click_01.wav", 0.05}));
    EXPECT_EQ(result.index.sfx[2].name, "Slide");
    ASSERT_EQ(result.index.music.size(), 1u);
    EXPECT_EQ(result.index.music[0].file, "music/tiny_song.wav");
    // At tempo 240 a beat lasts 60 / 240 = 0.25 s and holds two steps; 4 * 0.125 + 0.1 = 0.6.
    EXPECT_DOUBLE_EQ(result.index.music[0].seconds, 0.6);  // 4 steps of 0.125 s and the tail

    auto info = WavFile::ReadInfo(ReadBytes(dir / "music/tiny_song.wav"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sampleRate, 4000);
    info = WavFile::ReadInfo(ReadBytes(dir / "sfx/Click_02.wav"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sampleRate, 8000);
    // 0.05 s at 8000 frames a second is 400 frames.
    EXPECT_EQ(info->Frames(), 400u);

    std::ifstream indexFile(dir / AudioIndex::FILE_NAME);
    std::stringstream text;
    text << indexFile.rdbuf();
    std::string error;
    auto index = AudioIndex::Parse(text.str(), error);
    ASSERT_TRUE(index) << error;
    // Equality here shows that writing the index and parsing it back loses nothing.
    EXPECT_EQ(index->sfx, result.index.sfx);
    EXPECT_EQ(index->music, result.index.music);
    EXPECT_EQ(index->sampleRate, 8000);
}

TEST_F(AudioAssetBuilderTest, RebuildingGivesIdenticalFilesAndDropsClipsNoRecipeMakes) {
    ASSERT_TRUE(AudioAssetBuilder::Build(TinyBook(), dir.string(), 1).ok);
    const auto firstSong = ReadBytes(dir / "music/tiny_song.wav");
    // Planted between the two builds, so its absence afterwards is the work of the second one.
    std::ofstream(dir / "sfx/Old_Sound_01.wav") << "stale";
    ASSERT_TRUE(AudioAssetBuilder::Build(TinyBook(), dir.string(), 3).ok);
    // The last argument of Build differs between the two runs, 1 and then 3, and must not affect
    // the bytes.
    EXPECT_EQ(ReadBytes(dir / "music/tiny_song.wav"), firstSong);
    EXPECT_FALSE(fs::exists(dir / "sfx/Old_Sound_01.wav"));
    EXPECT_TRUE(fs::exists(dir / "sfx/Click_01.wav"));
}

TEST(AudioIndexTest, RefusesFilesOutsideTheAudioFolder) {
    std::string error;
    for (const char* file : {"../secret.wav", "/etc/passwd", ""}) {
        const std::string text = std::string(R"({"sfx": [{"name": "A_01", "file": ")") + file + R"("}]})";
        EXPECT_FALSE(AudioIndex::Parse(text, error)) << file;
    }
    EXPECT_FALSE(AudioIndex::Parse("[1, 2]", error));
    EXPECT_FALSE(AudioIndex::Parse(R"({"music": [{"name": "x"}]})", error));
    // The error belongs to the last parse, whose music entry has a name but no file.
    EXPECT_NE(error.find("without a name and a file"), std::string::npos);
}

}  // namespace
}  // namespace delvyn
