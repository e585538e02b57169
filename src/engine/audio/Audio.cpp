#include "engine/audio/Audio.h"

#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/Files.h"

namespace engine {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr int LOOP_FOREVER = -1;
constexpr int ANY_CHANNEL = -1;

std::optional<Path> findSound(std::string_view name) {
    auto file = Files::getInstance().resolve(name);
    if (!file) reportError(fmt::format("missing sound: {}", name));
    return file;
}

/// Loads each file once. A damaged one is reported once and gives null.
template <class T, T* (*LOAD)(const char*), void (*FREE)(T*)>
class SoundCache {
public:
    T* get(const Path& file) {
        const auto [entry, isNew] = _sounds.try_emplace(file, nullptr, FREE);
        auto& sound = entry->second;
        if (isNew) sound.reset(LOAD(file.c_str()));
        if (isNew && !sound) reportError(fmt::format("damaged sound: {}", file.string()));
        return sound.get();
    }

private:
    std::map<Path, std::unique_ptr<T, void (*)(T*)>> _sounds;
};

struct Output {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const bool open =
        started && Mix_OpenAudioDevice(Audio::SAMPLE_RATE, AUDIO_S16SYS, Audio::CHANNELS,
                                       BUFFER_FRAMES, nullptr, 0) == 0;

    ~Output() {
        if (open) Mix_CloseAudio();
        Mix_Quit();
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

}  // namespace

struct Audio::Mixer {
    Output output;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
};

bool Audio::openDevice() {
    if (!_mixer) _mixer = std::make_shared<Mixer>();
    if (!_mixer->output.open) _mixer.reset();
    return hasDevice();
}

void Audio::preloadMusic(std::string_view name) {
    const auto file = findSound(name);
    if (file && _mixer) _mixer->music.get(*file);
}

void Audio::playMusic(std::string_view name) {
    const auto file = findSound(name);
    if (!file) return stopMusic();
    if (_mixer) {
        Mix_Music* music = _mixer->music.get(*file);
        if (!music) return stopMusic();
        Mix_PlayMusic(music, LOOP_FOREVER);
    }
    _currentMusic = name;
}

void Audio::stopMusic() {
    _currentMusic.clear();
    if (_mixer) Mix_HaltMusic();
}

void Audio::playEffect(std::string_view name) {
    const auto file = findSound(name);
    if (!file) return;
    ++_effectCount;
    if (Mix_Chunk* effect = _mixer ? _mixer->effects.get(*file) : nullptr) {
        Mix_PlayChannel(ANY_CHANNEL, effect, 0);
    }
}

Subscription Audio::playSamples(Samples samples) {
    if (!_mixer || samples.empty()) return {};
    // The chunk borrows the samples, and freeing it halts its channel while the mixer still exists.
    const auto owned = std::make_shared<Samples>(std::move(samples));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(owned->data()),
                                         owned->size() * sizeof(Samples::value_type));
    Mix_PlayChannel(ANY_CHANNEL, chunk, 0);
    return Subscription([mixer = _mixer, owned, chunk] { Mix_FreeChunk(chunk); });
}

}  // namespace engine
