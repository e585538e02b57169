#include "engine/audio/Audio.h"

#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/gfx/Sdl.h"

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
    explicit Output(SubsystemLock& subsystems) : subsystems(subsystems) {
        const auto held = subsystems.hold();
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open = started && Mix_OpenAudioDevice(Audio::SAMPLE_RATE, AUDIO_S16SYS, Audio::CHANNELS,
                                              BUFFER_FRAMES, nullptr, 0) == 0;
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (open) Mix_CloseAudio();
        Mix_Quit();
        if (!started) return;
        // Ending the drivers waits for SDL's watcher of devices to wake, for up to a tenth of a
        // second, and needs no lock; the count of users that follows does.
        SDL_AudioQuit();
        const auto held = subsystems.hold();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SubsystemLock& subsystems;
    bool started = false;
    bool open = false;
};

}  // namespace

struct Audio::Mixer {
    explicit Mixer(SubsystemLock& subsystems) : output(subsystems) {}

    Output output;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
};

Audio::Audio() : _subsystems(SubsystemLock::getInstance()) {}

Audio::~Audio() = default;

void Audio::openDevice() {
    if (settle()) return;
    _opening = std::async(std::launch::async, [&subsystems = _subsystems] {
        auto mixer = std::make_shared<Mixer>(subsystems);
        if (!mixer->output.open) mixer.reset();  // Here, and so off the main thread, too.
        SDL_TLSCleanup();  // SDL frees a thread's error text by itself only on threads of its own.
        return mixer;
    });
}

bool Audio::hasDevice() {
    return settle() != nullptr;
}

Audio::Mixer* Audio::settle() {
    if (_opening.valid()) _mixer = _opening.get();
    return _mixer.get();
}

void Audio::preloadMusic(std::string_view name) {
    const auto file = findSound(name);
    if (Mixer* mixer = file ? settle() : nullptr) mixer->music.get(*file);
}

void Audio::playMusic(std::string_view name) {
    const auto file = findSound(name);
    if (!file) return stopMusic();
    if (Mixer* mixer = settle()) {
        Mix_Music* music = mixer->music.get(*file);
        if (!music) return stopMusic();
        Mix_PlayMusic(music, LOOP_FOREVER);
    }
    _currentMusic = name;
}

void Audio::stopMusic() {
    _currentMusic.clear();
    if (settle()) Mix_HaltMusic();
}

void Audio::playEffect(std::string_view name) {
    const auto file = findSound(name);
    if (!file) return;
    ++_effectCount;
    Mixer* mixer = settle();
    if (Mix_Chunk* effect = mixer ? mixer->effects.get(*file) : nullptr) {
        Mix_PlayChannel(ANY_CHANNEL, effect, 0);
    }
}

Subscription Audio::playSamples(Samples samples) {
    if (!settle() || samples.empty()) return {};
    // The chunk borrows the samples, and freeing it halts its channel while the mixer still exists.
    const auto owned = std::make_shared<Samples>(std::move(samples));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(owned->data()),
                                         owned->size() * sizeof(Samples::value_type));
    Mix_PlayChannel(ANY_CHANNEL, chunk, 0);
    return Subscription([mixer = _mixer, owned, chunk] { Mix_FreeChunk(chunk); });
}

}  // namespace engine
