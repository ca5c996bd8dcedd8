/*
 * Plays sounds through the fake platform's audio service and checks the channel number it returns,
 * or the refusal. The fixture's constructor writes the sound's file, because play refuses a file
 * that is absent.
 */
#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

struct AudioTest : testing::Test, FakePlatform {
    AudioTest() { files.write(sound.file, ""); }

    Audio& audio = platform.audio;
    Sound sound{"baa.mp3"};
};

TEST_F(AudioTest, ABusyChannelRefusesUntilItsSoundHasEnded) {
    bool hasCompleted = false;
    EXPECT_EQ(audio.play(sound, {.channel = 1, .isEndless = true}), 1);
    EXPECT_EQ(audio.play(sound, {.channel = 2, .owner = root, .onComplete = [&] { hasCompleted = true; }}), 2);
    EXPECT_FALSE(audio.play(sound, {.channel = 2}));

    wait(500ms);
    EXPECT_TRUE(hasCompleted);
    EXPECT_EQ(audio.play(sound, {.channel = 2}), 2);
    EXPECT_FALSE(audio.play(sound, {.channel = 1}));
}

TEST_F(AudioTest, NoFreeChannelOrNoFileMeansSilence) {
    EXPECT_FALSE(audio.play({"absent.mp3"}));
    EXPECT_THAT(assets.missing(), testing::ElementsAre("absent.mp3"));

    // With channels 1 to 4 reserved, a play that names none takes the lowest free one from 5 up.
    audio.reserveChannels(4);
    for (int channel = 5; channel <= Audio::channelCount; ++channel)
        EXPECT_EQ(audio.play(sound), channel);
    EXPECT_FALSE(audio.play(sound));
}

} // namespace
} // namespace qdl::test
