#pragma once

#include "platform/base/shared_library.hpp"

#include <SDL_mixer.h>

namespace qdl {

/// The functions of SDL_mixer that we use. With its synthesizer it brings some fifteen libraries, which would hold up
/// the first picture by milliseconds; so it is loaded by this class, and not linked. Making one throws an Error if the
/// library is not there.
class Libmixer {
    SharedLibrary library_{"libSDL2_mixer-2.0.so.0"};

    SharedLibrary::Symbol find(const char* name) const { return library_.find(name); }

public:
    decltype(&Mix_OpenAudioDevice) openAudioDevice = find("Mix_OpenAudioDevice");
    decltype(&Mix_AllocateChannels) allocateChannels = find("Mix_AllocateChannels");
    decltype(&Mix_CloseAudio) closeAudio = find("Mix_CloseAudio");
    decltype(&Mix_Quit) quit = find("Mix_Quit");
    decltype(&Mix_SetPostMix) setPostMix = find("Mix_SetPostMix");

    decltype(&Mix_LoadWAV_RW) loadWavRw = find("Mix_LoadWAV_RW");
    decltype(&Mix_FreeChunk) freeChunk = find("Mix_FreeChunk");
    decltype(&Mix_PlayChannelTimed) playChannelTimed = find("Mix_PlayChannelTimed");
    decltype(&Mix_HaltChannel) haltChannel = find("Mix_HaltChannel");
    decltype(&Mix_Volume) volume = find("Mix_Volume");
    decltype(&Mix_Pause) pause = find("Mix_Pause");
    decltype(&Mix_Resume) resume = find("Mix_Resume");

    decltype(&Mix_LoadMUS) loadMus = find("Mix_LoadMUS");
    decltype(&Mix_FreeMusic) freeMusic = find("Mix_FreeMusic");
    decltype(&Mix_PlayMusic) playMusic = find("Mix_PlayMusic");
    decltype(&Mix_HaltMusic) haltMusic = find("Mix_HaltMusic");
    decltype(&Mix_VolumeMusic) volumeMusic = find("Mix_VolumeMusic");
    decltype(&Mix_PauseMusic) pauseMusic = find("Mix_PauseMusic");
    decltype(&Mix_ResumeMusic) resumeMusic = find("Mix_ResumeMusic");
};

} // namespace qdl
