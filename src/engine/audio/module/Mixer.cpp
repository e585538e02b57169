/*
 * Fills the sound module's table with SDL_mixer's functions, which must stand in the order of
 * SoundModule's fields, and hands it out through the entry.
 */
#include "engine/Module.h"
#include "engine/audio/module/SoundModule.h"

namespace engine {
namespace {

Mix_Chunk* loadEffect(const char* file) {
    return Mix_LoadWAV(file);
}

constexpr SoundModule MODULE{
    Mix_OpenAudioDevice,  Mix_CloseAudio, Mix_Quit,   Mix_LoadMUS,       Mix_FreeMusic,
    Mix_PlayMusic,        Mix_HaltMusic,  loadEffect, Mix_QuickLoad_RAW, Mix_FreeChunk,
    Mix_PlayChannelTimed,
};

}  // namespace
}  // namespace engine

LUOPO_MODULE_ENTRY(sound, engine::MODULE)
