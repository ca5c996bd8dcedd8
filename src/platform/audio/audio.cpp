/*
 * Keeps the state of numbered channels beside a mixer that makes the sound. Starting a sound
 * records its length, and `advance`, called once a frame, counts that down to free the channel and
 * run the completion.
 */
#include "platform/audio/audio.hpp"

#include "platform/audio/mixer.hpp"
#include "platform/base/assets.hpp"

#include <algorithm>
#include <utility>

namespace qdl {

Audio::Audio(Mixer& mixer, Assets& assets) : mixer_(mixer), assets_(assets) {}

std::optional<int> Audio::play(const Sound& sound, Playback playback) {
    const auto channel = playback.channel ? playback.channel : findFreeChannel();
    // The busy test must come before the mixer is asked, because the mixer would replace what the
    // channel plays.
    if (sound.file.empty() || !channel || isPlaying(*channel))
        return std::nullopt;
    const auto path = assets_.find(sound.file);
    const auto duration = path ? mixer_.play(*channel, *path, playback.isEndless) : std::nullopt;
    if (!duration)
        return std::nullopt;

    at(*channel) = {volume(*channel), true, *duration, std::move(playback)};
    playListeners.dispatch(sound);
    return channel;
}

void Audio::stop(int channel) {
    mixer_.stop(channel);
    // Drops the completion without running it, and keeps the volume.
    at(channel) = {.volume = volume(channel)};
}

std::optional<int> Audio::findFreeChannel() const {
    for (int channel = reserved_ + 1; channel <= channelCount; ++channel)
        if (!isPlaying(channel))
            return channel;
    return std::nullopt;
}

void Audio::setVolume(int channel, double volume) {
    at(channel).volume = std::clamp(volume, 0.0, 1.0);
    mixer_.setVolume(channel, at(channel).volume);
}

void Audio::setVolumeOfAll(double volume) {
    for (int channel = 1; channel <= channelCount; ++channel)
        setVolume(channel, volume);
}

void Audio::advance() {
    for (Channel& channel : channels_) {
        if (!channel.isBusy || channel.playback.isEndless)
            continue;
        channel.remaining -= frameTime;
        if (!hasReached(0ms, channel.remaining))
            continue;
        // The channel is freed before the completion runs, so the completion can start a new sound
        // on it without being refused or wiped afterwards.
        const Playback finished = std::exchange(channel, {.volume = channel.volume}).playback;
        if (finished.onComplete && finished.owner.isAlive())
            finished.onComplete();
    }
}

} // namespace qdl
