/*
 * Plays generated MP3 tones through the speakers while SDL writes the mixed sound to a file
 * instead of a card. The tests encode a tone with sox and lame, open the recorder, play, wait
 * until enough has been written and then measure how long or how loud the recording is. The file
 * grows faster than real time, so waits are counted in bytes and not by the clock.
 */
#include "desktop/sdl.hpp"
#include "desktop/sound/limiter.hpp"
#include "desktop/sound/mp3_length.hpp"
#include "desktop/sound/speakers.hpp"
#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ranges>
#include <thread>

namespace qdl::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SoundTest : testing::Test, FakePlatform {
    ~SoundTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    /// A tone of one and a half seconds, `gain` dB below full scale.
    std::filesystem::path encode(std::string_view lameOptions, double gain = -3, int pitch = 440) {
        // The name carries the pitch and gain but not the options, so a call that differs only in
        // these replaces the earlier file.
        const std::filesystem::path file = files.path() / fmt::format("tone{}{}.mp3", pitch, gain);
        const std::string command = fmt::format("sox -V1 -n -r 44100 -b 16 -c 2 -t wav '{0}.wav' synth 1.5 sine {2} "
                                                "gain {3} && lame --quiet {1} '{0}.wav' '{0}'",
                                                file.string(), lameOptions, pitch, gain);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    }

    /// SDL's disk driver writes what would reach the sound card into a file.
    void openRecorder() {
        // With this priority the hint also wins over an SDL_AUDIODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", (data.path() / "out.raw").c_str(), 1);
        // A pause of 1 ms between buffers, far shorter than the sound in them, makes the recording
        // run ahead of real time.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        speakers.open();
    }

    /// What has reached the card once `seconds` more are put out: stereo frames of floats.
    std::vector<float> recordedAfter(double seconds) {
        // That is 352,800 bytes for each second. The recorder must be open, since the size of a
        // missing file throws.
        constexpr double bytesPerSecond = 44100 * 2 * sizeof(float);
        const auto size = [this] { return std::filesystem::file_size(data.path() / "out.raw"); };
        for (const auto start = size(); size() < start + seconds * bytesPerSecond;)
            std::this_thread::sleep_for(1ms);
        // The whole recording is returned, not just the new part. The division below drops a
        // sample that is only half written.
        const std::string bytes = data.read("out.raw");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    /// The seconds of sound among the next `seconds` that are put out, and those before.
    double audibleAfter(double seconds) {
        constexpr double samplesPerSecond = 44100 * 2;
        // Both channels count, so 1.5 seconds of tone are about 132,300 samples. The few zeros
        // where the wave crosses the axis are lost, one reason why the tests allow some slack.
        return std::ranges::count_if(recordedAfter(seconds), [](float sample) { return sample != 0; }) /
               samplesPerSecond;
    }

    // The samples must not be empty, as an empty range has no maximum.
    static float peakOf(const std::vector<float>& samples) {
        return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
    }

    Speakers speakers{console};
};

TEST_F(SoundTest, TheLengthIsKnownWithoutDecoding) {
    for (const char* options : {"", "-V 4", "-m m", "--resample 22.05", "--add-id3v2 --tt Tone"})
        EXPECT_NEAR(mp3Length(encode(options)).count(), 1500, 1) << options;
    // Without that summary the length can only be had from whole frames, each 1152 samples or 26
    // ms long, so the result may be off by about two of them.
    EXPECT_NEAR(mp3Length(encode("-t")).count(), 1500, 60) << "without a summary";
}

TEST_F(SoundTest, AnEffectPlaysOnceAndMusicGoesOn) {
    const auto tone = encode("");
    openRecorder();
    speakers.play(5, tone, false);
    EXPECT_NEAR(audibleAfter(2), 1.5, 0.05);
    speakers.play(1, tone, true);
    // The count runs from the start of the recording: 1.5 seconds of effect and nearly 4 of
    // repeating music. Music that played once would end at 3.
    EXPECT_GT(audibleAfter(4), 5);
}

TEST_F(SoundTest, WhatIsPlayedBeforeTheOpeningBeginsThen) {
    const auto tone = encode("");
    // Volume, start and stop are all given before there is a device, and have to hold once it
    // opens. Audible music would fill the 2 seconds instead of 1.5.
    speakers.setVolume(2, 0);
    speakers.play(2, tone, true);
    speakers.play(3, tone, false);
    speakers.play(4, tone, false);
    speakers.stop(4);
    openRecorder();
    EXPECT_NEAR(audibleAfter(2), 1.5, 0.05) << "one effect, and silent music";
}

TEST_F(SoundTest, MusicTakesTheVolumeThatItsChannelHadBefore) {
    const auto tone = encode("");
    openRecorder();
    speakers.setVolume(1, 0);
    speakers.play(1, tone, true);
    EXPECT_EQ(audibleAfter(0.5), 0);
    // The volume also reaches music that is already playing.
    speakers.setVolume(1, 1);
    EXPECT_GT(audibleAfter(0.5), 0);
}

TEST_F(SoundTest, ManySoundsAtOnceDoNotClip) {
    std::vector<std::filesystem::path> tones;
    // Eight tones from 300 to 790 Hz, each with a peak near 0.71, could add up to more than 5
    // times full scale.
    for (int pitch = 300; pitch < 800; pitch += 70)
        tones.push_back(encode("", -3, pitch));
    openRecorder(); // which runs much faster than the sound, so all are ready first
    for (int channel = 1; const auto& tone : tones)
        speakers.play(channel++, tone, false);
    const float peak = peakOf(recordedAfter(2));
    // The factor leaves room for the rounding of floats only.
    EXPECT_LE(peak, Limiter::ceiling * (1 + 1e-6F));
    EXPECT_GT(peak, Limiter::ceiling * 0.95F) << "it turns down only what is too loud";
}

TEST_F(SoundTest, ASoundThatFitsIsLeftAsItIs) {
    openRecorder();
    speakers.play(5, encode("", -6), false);
    // A gain of -6 dB is a peak of 10^(-6 / 20) = 0.50, which a limiter that acted without need
    // would lower.
    EXPECT_NEAR(peakOf(recordedAfter(2)), std::pow(10.0F, -6.0F / 20), 0.03) << "MP3 coding takes off 0.4 dB";
}

TEST_F(SoundTest, NoSoundCardAndABrokenFileAreEachToldOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
    files.write("noise.mp3", "ID3 and nothing else");
    speakers.open();

    // Without a card, playing a good file still counts as a success; only the broken file returns
    // false, each time, though it is reported once.
    EXPECT_TRUE(speakers.play(1, encode(""), false));
    EXPECT_FALSE(speakers.play(2, files.path() / "noise.mp3", false));
    EXPECT_FALSE(speakers.play(2, files.path() / "noise.mp3", false));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("no sound card"), HasSubstr("noise.mp3: it is not an MP3 file")));
}

} // namespace
} // namespace qdl::test
