#pragma once

namespace qdl {

struct Context;

enum class AudioMode {
    byMuteFlags, ///< the stored volumes, less what the player has muted
    mute,        ///< silence, as while a video plays
    resume,      ///< the stored volumes
};

/// Applies the stored volumes.
void initVolume(const Context& context);
void tglAudio(const Context& context, AudioMode mode = AudioMode::byMuteFlags);

/// The sliders of the settings panel, from 0 to 100. Neither saves the box.
void onBGMSlider(const Context& context, int value);
void onSFXSlider(const Context& context, int value);

} // namespace qdl
