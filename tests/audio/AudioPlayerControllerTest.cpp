/*
 * Drives the audio controller against a headless device, an in-memory settings store and scripted
 * random rolls, moving time forward only through Update. The effect tests look at which channel a
 * clip lands on, when it begins and how loud it is. The music tests load song lists and step
 * frames to follow the fades, reading clip, volume and play position after each stretch. The
 * fixture starts the player before each test, so the stored or default volumes are already in
 * force.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioPlayerController.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/ScriptedRandom.h"

namespace delvyn {
namespace {

// Clip lengths matter to the music tests: town_music_1 lasts 20 s, and the moments they check are
// counted from that.
class AudioPlayerControllerTest : public testing::Test {
protected:
    AudioPlayerControllerTest() {
        audio.AddClip("Block_01", 1.0f);
        audio.AddClip("Block_02", 1.0f);
        audio.AddClip("town_music_1", 20.0f);
        audio.AddClip("town_music_2", 30.0f);
        audio.AddClip("endless_music_1", 25.0f);
        player.Start();
    }

    // Fills channels with a sound that keeps playing.
    void Busy(std::initializer_list<int> channels) {
        for (int channel : channels) {
            player.Channel(channel).SetClip("Block_02");
            player.Channel(channel).Play();
        }
    }
    // Covers the first six channels only; the player has at least eight.
    std::vector<std::string> ChannelClips() const {
        std::vector<std::string> clips;
        clips.reserve(6);
        for (int i = 0; i < 6; ++i) clips.push_back(player.Channel(i).Clip());
        return clips;
    }
    // Steps the music in 1/60 s frames.
    void Play(float seconds) {
        // Adds up floats, so the number of frames can be one off from seconds * 60. Tests leave a
        // margin around the moments they check.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) player.Update(1.0f / 60.0f);
    }

    HeadlessAudio audio;
    MemoryKeyValueStore settings;
    ScriptedRandom random;
    // Built from the three members above, so it has to be declared after them; it is then also
    // destroyed before them.
    AudioPlayerController player{audio, settings, random, {"endless_music_1", "town_music_1", "town_music_2"}};
};

// busy lists the channels filled beforehand, and expected is the one channel that must end up with
// the effect.
struct ChannelCase {
    const char* name;
    std::initializer_list<int> busy;
    int priority;
    int expected;
};

TEST_F(AudioPlayerControllerTest, PlaySFXTakesTheFirstFreeChannelFromItsPriorityElseCutsThePriorityChannel) {
    const ChannelCase cases[] = {
        {"all busy: the priority channel is cut off", {0, 1, 2, 3, 4, 5, 6, 7}, 4, 4},
        {"priority busy, the next free", {4}, 4, 5},
        {"only channel 3 free, asked on 0", {0, 1, 2, 4, 5, 6, 7}, 0, 3},
        {"free priority channel", {}, 2, 2},
        {"channels below the priority are never used", {3, 4, 5, 6, 7}, 3, 3},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One player serves the whole table, so what the previous case left on the channels is
        // cleared first.
        for (int i = 0; i < player.ChannelCount(); ++i) player.Channel(i).SetClip("");
        Busy(c.busy);
        player.PlaySFX("Block_01", c.priority, 0.0f);
        for (int i = 0; i < player.ChannelCount(); ++i) {
            // Busy channels hold Block_02, so Block_01 marks the chosen channel, and every other
            // channel must be without it.
            const bool expectBlock1 = i == c.expected;
            EXPECT_EQ(player.Channel(i).Clip() == "Block_01", expectBlock1) << "channel " << i;
        }
        EXPECT_TRUE(player.Channel(c.expected).IsPlaying());
    }
}

TEST_F(AudioPlayerControllerTest, AKeyWithoutAClipPlaysNothingAndCutsNothingOff) {
    Busy({0, 1, 2, 3, 4, 5, 6, 7});
    // Forgets the eight plays that Busy made, so that anything recorded from here on comes from
    // the two effect calls.
    audio.ClearPlays();
    player.PlaySFX("Nothing_Like_This", 0, 0.0f);
    player.PlaySFX("", 0, 0.0f);
    EXPECT_TRUE(audio.Plays().empty());
    EXPECT_EQ(ChannelClips(), std::vector<std::string>(6, "Block_02"));
}

TEST_F(AudioPlayerControllerTest, DelayedEffectsWaitAndPlayAtTheChannelVolumeTimesTheEffectVolume) {
    EXPECT_FLOAT_EQ(player.GetSFXVolume(), 0.7f);  // the default, applied at start
    player.PlaySFX("Block_01", 0, 0.4f);
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_FLOAT_EQ(audio.Plays()[0].delay, 0.4f);
    EXPECT_FLOAT_EQ(audio.Plays()[0].volume, 0.7f);
    player.Update(0.3f);
    EXPECT_FLOAT_EQ(player.Channel(0).Time(), 0.0f);
    // 0.3 + 0.2 = 0.5 s have passed and 0.4 s of them were the delay, so the clip is 0.1 s in.
    player.Update(0.2f);
    EXPECT_NEAR(player.Channel(0).Time(), 0.1f, 1e-5f);

    // A change reaches a channel that is already in use and is written to the settings in the same
    // call.
    player.ChangeSFXVolume(0.25f);
    EXPECT_FLOAT_EQ(player.Channel(0).Volume(), 0.25f);
    EXPECT_FLOAT_EQ(settings.GetFloat(AudioPlayerController::SFXMUSIC_VOLUME_ADJUSTMENT), 0.25f);
}

TEST_F(AudioPlayerControllerTest, VolumesPersistAcrossStarts) {
    player.ChangeBGMusicVolume(0.9f);
    player.ChangeSFXVolume(0.3f);
    // A second controller on the same settings store. Its volumes come from the store only in
    // Start; until then it reports 0.7, even for music, whose value after a start with nothing
    // stored is 0.4.
    AudioPlayerController again(audio, settings, random, {"town_music_1"});
    EXPECT_FLOAT_EQ(again.GetBGMusicVolume(), 0.7f);  // before start
    again.Start();
    EXPECT_FLOAT_EQ(again.GetBGMusicVolume(), 0.9f);
    EXPECT_FLOAT_EQ(again.GetSFXVolume(), 0.3f);
}

TEST_F(AudioPlayerControllerTest, ALoadedListStartsAtOnceWhenNothingPlays) {
    EXPECT_FLOAT_EQ(player.GetBGMusicVolume(), 0.4f);
    random.PushInt(0);
    player.LoadPlayerWithSongList({"town_music_2"});
    EXPECT_EQ(player.Music().Clip(), "town_music_2");
    EXPECT_TRUE(player.Music().IsPlaying());
    EXPECT_FLOAT_EQ(player.Music().Volume(), 0.4f);
    EXPECT_FALSE(player.ForceFade());
}

TEST_F(AudioPlayerControllerTest, ANewListFadesTheSongToATenthBeforeASongOfTheListFadesIn) {
    player.LoadPlayerWithSongList({"town_music_1"});
    player.Update(1.0f);
    player.LoadPlayerWithSongList({"endless_music_1"});
    EXPECT_TRUE(player.ForceFade());
    float lowest = 1.0f;
    // The limit of 600 frames, 10 s, makes a fade that never switches fail the test instead of
    // hanging it.
    for (int frame = 0; frame < 600 && player.Music().Clip() == "town_music_1"; ++frame) {
        // Read before the step, so the last value taken still belongs to the old song and not to
        // the start of the new one.
        lowest = std::min(lowest, player.Music().Volume());
        player.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(player.Music().Clip(), "endless_music_1");
    EXPECT_GT(lowest, 0.1f * 0.4f);  // it went no lower than a tenth before the switch
    // The switch frame already takes one fade-in step: 0.04 + 0.5 * 0.4 / 60 is about 0.0433.
    EXPECT_NEAR(player.Music().Volume(), 0.1f * 0.4f + 0.5f * 0.4f / 60.0f, 1e-4f);
    EXPECT_TRUE(player.IsFaded());
    // At half the full volume a second, the way from a tenth to full takes 0.9 / 0.5 = 1.8 s, so
    // 2.5 s is enough.
    Play(2.5f);
    EXPECT_FLOAT_EQ(player.Music().Volume(), 0.4f);
    EXPECT_FALSE(player.IsFaded());
}

TEST_F(AudioPlayerControllerTest, ReloadingTheSameListStillFadesAndANewListDuringAFadeInStillSwitches) {
    player.LoadPlayerWithSongList({"town_music_1"});
    player.LoadPlayerWithSongList({"town_music_1"});
    EXPECT_TRUE(player.ForceFade());
    Play(2.0f);  // the forced fade (1.8 s) has ended; the same song fades in again
    EXPECT_TRUE(player.IsFaded());
    EXPECT_EQ(player.Music().Clip(), "town_music_1");
    // The clip name is the same before and after, so only the play position shows that the song
    // began anew.
    EXPECT_LT(player.Music().Time(), 0.5f);
    // IsFaded was true just above, so this list arrives while the song is still fading in.
    player.LoadPlayerWithSongList({"endless_music_1"});
    Play(3.0f);
    EXPECT_EQ(player.Music().Clip(), "endless_music_1");
    EXPECT_FLOAT_EQ(player.Music().Volume(), 0.4f);
}

TEST_F(AudioPlayerControllerTest, ASongFadesOutInItsLastSecondsAndTheNextFollows) {
    // The rolls are indexes into the list: first town_music_1, then town_music_2.
    random.PushInt(0);
    random.PushInt(1);
    player.LoadPlayerWithSongList({"town_music_1", "town_music_2"});
    // At 14.9 s of 20 s a little more than 5 s are left, so the fade has not begun. It begins at
    // 15 s and needs 1.8 s to reach a tenth, so the song is still on at 15.9 s and replaced by
    // 17.4 s.
    Play(14.9f);
    EXPECT_FLOAT_EQ(player.Music().Volume(), 0.4f);
    Play(1.0f);
    EXPECT_LT(player.Music().Volume(), 0.4f);
    EXPECT_EQ(player.Music().Clip(), "town_music_1");
    Play(1.5f);
    EXPECT_EQ(player.Music().Clip(), "town_music_2");
}

TEST_F(AudioPlayerControllerTest, AtVolumeZeroSongsStillFollowEachOther) {
    player.ChangeBGMusicVolume(0.0f);
    player.LoadPlayerWithSongList({"town_music_1"});
    Play(15.5f);
    EXPECT_FLOAT_EQ(player.Music().Volume(), 0.0f);
    EXPECT_EQ(player.Music().Clip(), "town_music_1");
    EXPECT_LT(player.Music().Time(), 1.0f);  // a new play began when less than 5 s were left
}

TEST_F(AudioPlayerControllerTest, ASongNameNoClipContainsLeavesTheChannelEmptyUntilTheNextList) {
    player.LoadPlayerWithSongList({"no_such_song"});
    EXPECT_EQ(player.Music().Clip(), "");
    // Stepping frames must not fill the empty channel by itself.
    Play(3.0f);
    EXPECT_EQ(player.Music().Clip(), "");
    player.LoadPlayerWithSongList({"music_2"});  // contained in town_music_2
    EXPECT_EQ(player.Music().Clip(), "town_music_2");
}

}  // namespace
}  // namespace delvyn
