#pragma once

namespace qdl {

struct Context;

enum class AudioMode {
    byMuteFlags, ///< the stored volumes, less what the player has muted
    mute,        ///< silence, as while a video plays
    resume,      ///< the stored volumes
};

/// Applies the stored volumes.
void initVolume(Context& context);
void tglAudio(Context& context, AudioMode mode = AudioMode::byMuteFlags);

/// The sliders of the settings panel, from 0 to 100. Neither saves the box.
void onBGMSlider(Context& context, int value);
void onSFXSlider(Context& context, int value);

} // namespace qdl
