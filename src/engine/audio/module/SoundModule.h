// What the sound module offers the engine: the functions of SDL_mixer that it calls. SDL_mixer
// links the decoders of every sound format and the sound servers' libraries, thirty-odd in all,
// which would otherwise load with the program; the module loads on the worker that opens the
// output.
#pragma once

#include <string_view>

#include <SDL_mixer.h>

namespace engine {

struct SoundModule {
    static constexpr std::string_view NAME = "sound";

    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    Mix_Chunk* (*loadEffect)(const char* file);
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
};

}  // namespace engine
