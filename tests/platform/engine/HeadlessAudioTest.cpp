/*
 * Plays clips on a simulated audio device whose time moves through Advance, then checks what a
 * source reports and what the device recorded in Plays. A clip is registered with its length
 * before a source takes it.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessAudio.h"

namespace delvyn {
namespace {

TEST(HeadlessAudioTest, DelayedPlayCountsTimeOnlyAfterTheDelayAndEndsAtTheClipsEnd) {
    HeadlessAudio audio;
    audio.AddClip("Card_Place_01", 1.0f);
    auto source = audio.CreateSource();
    source->SetClip("Card_Place_01");
    source->SetVolume(0.5f);
    source->PlayDelayed(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    audio.Advance(0.5f);
    // Half a second less the 0.25 delay leaves 0.25 of the clip played.
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    // 0.25 + 0.8 passes the clip's one second, so the source stops by itself.
    audio.Advance(0.8f);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clip, "Card_Place_01");
    EXPECT_FLOAT_EQ(audio.Plays()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio.Plays()[0].delay, 0.25f);
}

TEST(HeadlessAudioTest, LoopingWrapsAndUnknownClipsPlayNothing) {
    HeadlessAudio audio;
    audio.AddClip("town_theme", 10.0f);
    auto source = audio.CreateSource();
    source->SetClip("town_theme");
    source->SetLoop(true);
    source->Play();
    audio.Advance(25.0f);
    EXPECT_TRUE(source->IsPlaying());
    // 25 seconds is two full rounds of the 10-second clip plus 5.
    EXPECT_FLOAT_EQ(source->Time(), 5.0f);

    // An unknown name also clears the clip set before, so Play has nothing to start.
    source->SetClip("no_such_song");
    EXPECT_TRUE(source->Clip().empty());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(HeadlessAudioTest, DestroyedSourcesAreForgotten) {
    HeadlessAudio audio;
    audio.AddClip("a", 1.0f);
    {
        auto source = audio.CreateSource();
        source->SetClip("a");
        source->Play();
    }
    audio.Advance(0.5f);  // must not touch the destroyed source
    // The record of a play outlives its source.
    EXPECT_EQ(audio.Plays().size(), 1u);
}

}  // namespace
}  // namespace delvyn
