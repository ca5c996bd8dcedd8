#include "desktop/sound/speakers.hpp"

#include "desktop/sdl.hpp"
#include "desktop/sound/limiter.hpp"
#include "desktop/sound/silent_mixer.hpp"
#include "platform/audio/audio.hpp"
#include "platform/base/console.hpp"
#include "platform/base/error.hpp"

#include <SDL_mixer.h>

#include <cmath>

namespace qdl {
namespace {

constexpr int samplesPerSecond = 44100; ///< That of the baked files, so that nothing is resampled.
constexpr int bufferSamples = 1024;
constexpr int stereo = 2;
constexpr int forever = -1;
constexpr int allChannels = -1;
constexpr const char* noSoundCard = "There is no sound card, so the game is silent";

/// Mixes in floating point, which does not clip, and limits the sum on its way to the card.
class SoundCard {
public:
    SoundCard() {
        if (Mix_OpenAudioDevice(samplesPerSecond, AUDIO_F32SYS, stereo, bufferSamples, nullptr, 0) != 0)
            throwSdlError(noSoundCard);
        Mix_AllocateChannels(Audio::channelCount);
        Mix_SetPostMix(&SoundCard::limit, &limiter_);
    }
    ~SoundCard() {
        Mix_CloseAudio();
        Mix_Quit();
    }
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

private:
    static void SDLCALL limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->apply(
            {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
    }

    Subsystem audio_{SDL_INIT_AUDIO, noSoundCard};
    Limiter limiter_{samplesPerSecond}; ///< Used by the card's thread until the card is closed.
};

std::string cannotPlay(const std::filesystem::path& file) {
    return "cannot play the sound " + file.string();
}

/// SDL_mixer has one stream beside its channels. It is lent to the first channel that plays an endless sound.
class Speakers : public SilentMixer {
public:
    using SilentMixer::SilentMixer;

    void stop(int channel) override {
        Mix_HaltChannel(channel - 1);
        if (channel == streamChannel_) {
            Mix_HaltMusic();
            stream_.reset();
        }
    }

    void setVolume(int channel, double volume) override {
        const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        Mix_Volume(channel - 1, level);
        if (channel == streamChannel_)
            Mix_VolumeMusic(level);
    }

    void setPaused(bool isPaused) override {
        (isPaused ? Mix_Pause : Mix_Resume)(allChannels);
        (isPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

private:
    void start(int channel, const std::filesystem::path& file, bool isEndless) override {
        if (isEndless && !stream_)
            startStream(channel, file);
        else
            Mix_PlayChannel(channel - 1, decoded(file), isEndless ? forever : 0);
    }

    void startStream(int channel, const std::filesystem::path& file) {
        constexpr int unchanged = -1;
        stream_.reset(made(Mix_LoadMUS(file.c_str()), cannotPlay(file)));
        streamChannel_ = channel;
        Mix_VolumeMusic(Mix_Volume(channel - 1, unchanged));
        Mix_PlayMusic(stream_.get(), forever);
    }

    Mix_Chunk* decoded(const std::filesystem::path& file) {
        auto& chunk = effects_[file.native()];
        if (!chunk)
            chunk.reset(made(Mix_LoadWAV(file.c_str()), cannotPlay(file)));
        return chunk.get();
    }

    SoundCard card_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> stream_;
    int streamChannel_ = 0;
};

} // namespace

std::unique_ptr<Mixer> openSpeakers(const Console& console) {
    try {
        return std::make_unique<Speakers>(console);
    } catch (const Error& error) {
        console.line(error.what());
        return std::make_unique<SilentMixer>(console);
    }
}

} // namespace qdl
