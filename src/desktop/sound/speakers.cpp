/*
 * Plays sounds through SDL_mixer once `open` has made the `Card`, and until then only notes what
 * is asked. `play` goes through `SilentMixer::play`, which calls back into `stop` and `start`
 * here, so a broken file is dropped in one place. Volumes and the pause are kept in any case, and
 * `startWaiting` hands them to the new card with the sounds that still matter. Without a card,
 * `play` still returns lengths. Channels count from 1 here and from 0 in SDL_mixer, hence each
 * `channel - 1`.
 */
#include "desktop/sound/speakers.hpp"

#include "desktop/sdl.hpp"
#include "desktop/sound/libmixer.hpp"
#include "desktop/sound/limiter.hpp"
#include "platform/audio/audio.hpp"
#include "platform/base/console.hpp"
#include "platform/base/error.hpp"

#include <cmath>
#include <utility>

namespace qdl {
namespace {

constexpr int samplesPerSecond = 44100; ///< That of the baked files, so that nothing is resampled.
constexpr int bufferSamples = 1024;
constexpr int stereo = 2;
constexpr int forever = -1;
constexpr int allChannels = -1;
constexpr int noTimeLimit = -1;
constexpr int unchanged = -1;
constexpr const char* noSoundCard = "There is no sound card, so the game is silent";

Millis now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::string cannotPlay(const std::filesystem::path& file) {
    return "cannot play the sound " + file.string();
}

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
int levelOf(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

/// The open sound card. It mixes in floating point, which does not clip, and limits the sum on its way to the card.
/// SDL_mixer has one stream beside its channels. It is lent to the first channel that plays an endless sound.
class Speakers::Card {
public:
    Card() {
        // The last 0 forbids any change of format for the device's sake; `limit` relies on that
        // when it reads floats.
        if (mixer_.openAudioDevice(samplesPerSecond, AUDIO_F32SYS, stereo, bufferSamples, nullptr, 0) != 0)
            throwSdlError(noSoundCard);
        mixer_.allocateChannels(Audio::channelCount);
        mixer_.setPostMix(&Card::limit, &limiter_);
    }

    // Closing the audio ends the mixing, so only then may the chunks and the limiter go.
    ~Card() {
        stopStream();
        mixer_.closeAudio();
        for (const auto& [file, chunk] : effects_)
            mixer_.freeChunk(chunk);
        mixer_.quit();
    }

    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    // A second endless sound, while the stream is lent, loops as a decoded effect instead.
    void start(int channel, const std::filesystem::path& file, bool isEndless) {
        if (isEndless && stream_ == nullptr)
            startStream(channel, file);
        else
            mixer_.playChannelTimed(channel - 1, decoded(file), isEndless ? forever : 0, noTimeLimit);
    }

    void stop(int channel) {
        mixer_.haltChannel(channel - 1);
        if (channel == streamChannel_)
            stopStream();
    }

    void setVolume(int channel, double volume) {
        mixer_.volume(channel - 1, levelOf(volume));
        if (channel == streamChannel_)
            mixer_.volumeMusic(levelOf(volume));
    }

    void setPaused(bool isPaused) {
        (isPaused ? mixer_.pause : mixer_.resume)(allChannels);
        (isPaused ? mixer_.pauseMusic : mixer_.resumeMusic)();
    }

private:
    static void SDLCALL limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->apply(
            {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
    }

    void startStream(int channel, const std::filesystem::path& file) {
        // If loading throws, `stream_` stays null and the stream remains free to lend.
        stream_ = made(mixer_.loadMus(file.c_str()), cannotPlay(file));
        streamChannel_ = channel;
        // The stream takes over the volume set earlier for its channel; -1 only asks for it.
        mixer_.volumeMusic(mixer_.volume(channel - 1, unchanged));
        mixer_.playMusic(stream_, forever);
    }

    void stopStream() {
        if (stream_ == nullptr)
            return;
        mixer_.haltMusic();
        mixer_.freeMusic(std::exchange(stream_, nullptr));
        streamChannel_ = 0;
    }

    Mix_Chunk* decoded(const std::filesystem::path& file) {
        // Each file is decoded once and kept until the card closes. The 1 lets SDL_mixer close the
        // file.
        Mix_Chunk*& chunk = effects_[file.native()];
        if (chunk == nullptr)
            chunk = made(mixer_.loadWavRw(SDL_RWFromFile(file.c_str(), "rb"), 1), cannotPlay(file));
        return chunk;
    }

    Libmixer mixer_;
    Subsystem audio_{SDL_INIT_AUDIO, noSoundCard};
    Limiter limiter_{samplesPerSecond}; ///< Used by the card's thread until the card is closed.
    std::map<std::string, Mix_Chunk*> effects_;
    Mix_Music* stream_ = nullptr;
    int streamChannel_ = 0;
};

Speakers::Speakers(const Console& console) : SilentMixer(console), console_(console) {}

Speakers::~Speakers() = default;

void Speakers::open() {
    // Set before the attempt, so a missing card is reported once and nothing is queued afterwards.
    if (std::exchange(isOpened_, true))
        return;
    try {
        card_ = std::make_unique<Card>();
    } catch (const Error& error) {
        console_.line(error.what());
    }
    startWaiting();
}

std::optional<Millis> Speakers::play(int channel, const std::filesystem::path& file, bool isEndless) {
    // This calls `stop`, which clears the channel's old entry, so the new one has to be noted
    // after it.
    const auto length = SilentMixer::play(channel, file, isEndless);
    if (length && !isOpened_)
        waiting_[channel] = {file, isEndless, now() + *length};
    return length;
}

void Speakers::stop(int channel) {
    waiting_.erase(channel);
    if (card_)
        card_->stop(channel);
}

void Speakers::setVolume(int channel, double volume) {
    volumes_[channel] = volume;
    if (card_)
        card_->setVolume(channel, volume);
}

void Speakers::setPaused(bool isPaused) {
    isPaused_ = isPaused;
    if (card_)
        card_->setPaused(isPaused);
}

void Speakers::start(int channel, const std::filesystem::path& file, bool isEndless) {
    if (card_)
        card_->start(channel, file, isEndless);
}

void Speakers::startWaiting() {
    const auto waiting = std::exchange(waiting_, {});
    if (!card_)
        return;
    // Volumes go first, because `startStream` copies that of its channel.
    for (const auto& [channel, volume] : volumes_)
        card_->setVolume(channel, volume);
    for (const auto& [channel, sound] : waiting) {
        try {
            // What is still running starts from its beginning: a 3 s sound asked for 2 s ago plays
            // in full, one asked for 4 s ago is dropped.
            if (sound.isEndless || now() < sound.end)
                card_->start(channel, sound.file, sound.isEndless);
        } catch (const Error& error) {
            console_.line(error.what());
        }
    }
    // Comes last, because SDL_mixer pauses only what is playing already.
    card_->setPaused(isPaused_);
}

} // namespace qdl
