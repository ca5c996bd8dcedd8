/*
 * Applies the music and effects volumes of the save box to the audio channels. Music has channels
 * 1 to `reservedChannels`, and effects have the rest. The slider handlers store the new volume
 * first, then apply it, and play a sample at certain steps so that the player hears the result.
 */
#include "framework/volume.hpp"

#include "framework/context.hpp"

namespace qdl {
namespace {

constexpr double sliderRange = 100;
constexpr int musicSampleStep = 2;
constexpr int effectsSampleStep = 5;

void setMusicVolume(Audio& audio, double volume) {
    for (int channel = 1; channel <= reservedChannels; ++channel)
        audio.setVolume(channel, volume);
}

void setVolumes(Audio& audio, double music, double effects) {
    // The order matters: this covers the music channels as well, and the next line gives them back
    // their own volume.
    audio.setVolumeOfAll(effects);
    setMusicVolume(audio, music);
}

/// Whether a slider has come to a multiple of `step` other than the one that it reached last.
bool reachesNewStep(int value, int step, int& last) {
    // `last` changes just at multiples. With a step of 5, the values 10, 11, 10 sound once, while
    // 10, 15, 10 sound three times.
    return value % step == 0 && std::exchange(last, value) != value;
}

} // namespace

void initVolume(const Context& context) {
    setVolumes(context.platform.audio, context.saveBox.volbgm, context.saveBox.volsfx);
}

void tglAudio(const Context& context, AudioMode mode) {
    SaveBox& box = context.saveBox;
    switch (mode) {
    // The stored volumes are left alone, so `resume` can bring them back.
    case AudioMode::mute: return setVolumes(context.platform.audio, 0, 0);
    case AudioMode::resume: return initVolume(context);
    case AudioMode::byMuteFlags:
        // The flags are copied into the box, but its volumes stay as they are, ready for when the
        // sound is unmuted.
        box.musicOFF = context.GM.mscmute;
        box.sfxOFF = context.GM.sfxmute;
        return setVolumes(context.platform.audio, box.musicOFF ? 0 : box.volbgm, box.sfxOFF ? 0 : box.volsfx);
    }
}

void onBGMSlider(const Context& context, int value) {
    // The box holds fractions: a slider at 35 stores 0.35.
    context.saveBox.volbgm = value / sliderRange;
    setMusicVolume(context.platform.audio, context.saveBox.volbgm);
    context.platform.console.print("BGM Slider at {}%", value);
    if (reachesNewStep(value, musicSampleStep, context.framework.lastMusicStep))
        context.platform.audio.play(context.GM.taud["bgmtest"], {.channel = musicChannel});
}

void onSFXSlider(const Context& context, int value) {
    context.saveBox.volsfx = value / sliderRange;
    // Setting the effects touches all channels, so the music has to be applied again with them.
    initVolume(context);
    if (reachesNewStep(value, effectsSampleStep, context.framework.lastEffectsStep))
        context.GM.taud.play("click");
    context.platform.console.print("SFX Slider at {}%", value);
}

} // namespace qdl
