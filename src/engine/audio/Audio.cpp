#include "engine/audio/Audio.h"

#include <map>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Module.h"
#include "engine/Workers.h"
#include "engine/audio/module/SoundModule.h"
#include "engine/gfx/Sdl.h"

namespace engine {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr int LOOP_FOREVER = -1;
constexpr int ANY_CHANNEL = -1;
constexpr int PLAY_WHOLE = -1;

std::optional<Path> findSound(std::string_view name) {
    auto file = Files::getInstance().resolve(name);
    if (!file) reportError(fmt::format("missing sound: {}", name));
    return file;
}

/// Loads each file once. A damaged one is reported once and gives null.
template <class T>
class SoundCache {
public:
    SoundCache(T* (*load)(const char*), void (*free)(T*)) : _load(load), _free(free) {}

    T* get(const Path& file) {
        const auto [entry, isNew] = _sounds.try_emplace(file, nullptr, _free);
        auto& sound = entry->second;
        if (isNew) sound.reset(_load(file.c_str()));
        if (isNew && !sound) reportError(fmt::format("damaged sound: {}", file.string()));
        return sound.get();
    }

private:
    T* (*_load)(const char*);
    void (*_free)(T*);
    std::map<Path, std::unique_ptr<T, void (*)(T*)>> _sounds;
};

struct Output {
    explicit Output(SubsystemLock& subsystems)
        : subsystems(subsystems), mix(loadedModule<SoundModule>()) {
        const auto held = subsystems.hold();
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open = started && mix.openAudioDevice(Audio::SAMPLE_RATE, AUDIO_S16SYS, Audio::CHANNELS,
                                              BUFFER_FRAMES, nullptr, 0) == 0;
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (open) mix.closeAudio();
        mix.quit();
        if (!started) return;
        // Ending the drivers waits for SDL's watcher of devices to wake, for up to a tenth of a
        // second, and needs no lock; the count of users that follows does.
        SDL_AudioQuit();
        const auto held = subsystems.hold();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SubsystemLock& subsystems;
    const SoundModule& mix;
    bool started = false;
    bool open = false;
};

}  // namespace

struct Audio::Mixer {
    explicit Mixer(SubsystemLock& subsystems) : output(subsystems) {}

    Output output;
    SoundCache<Mix_Music> music{output.mix.loadMusic, output.mix.freeMusic};
    SoundCache<Mix_Chunk> effects{output.mix.loadEffect, output.mix.freeChunk};
};

Audio::Audio() : _subsystems(SubsystemLock::getInstance()) {}

Audio::~Audio() {
    // The worker that opens the output uses the subsystems' lock, which may go soon after this.
    if (_opening.valid()) _opening.wait();
}

void Audio::openDevice() {
    if (settle()) return;
    _opening = Workers::getInstance().run([&subsystems = _subsystems] {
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
    if (!_opening.valid()) return _mixer.get();
    try {
        _mixer = _opening.get();
    } catch (const std::runtime_error& error) {
        reportError(error.what());
    }
    for (const Path& file : std::exchange(_preloads, {})) {
        if (_mixer) _mixer->music.get(file);
    }
    return _mixer.get();
}

void Audio::preloadMusic(std::string_view name) {
    const auto file = findSound(name);
    if (!file) return;
    // Waiting here for the output would hold up the screen that asks: the music loads at its
    // first use instead.
    if (_opening.valid() &&
        _opening.wait_for(std::chrono::seconds{}) != std::future_status::ready) {
        _preloads.push_back(*file);
    } else if (Mixer* mixer = settle()) {
        mixer->music.get(*file);
    }
}

void Audio::playMusic(std::string_view name) {
    const auto file = findSound(name);
    if (!file) return stopMusic();
    if (Mixer* mixer = settle()) {
        Mix_Music* music = mixer->music.get(*file);
        if (!music) return stopMusic();
        mixer->output.mix.playMusic(music, LOOP_FOREVER);
    }
    _currentMusic = name;
}

void Audio::stopMusic() {
    _currentMusic.clear();
    if (Mixer* mixer = settle()) mixer->output.mix.haltMusic();
}

void Audio::playEffect(std::string_view name) {
    const auto file = findSound(name);
    if (!file) return;
    ++_effectCount;
    Mixer* mixer = settle();
    if (Mix_Chunk* effect = mixer ? mixer->effects.get(*file) : nullptr) {
        mixer->output.mix.playChannelTimed(ANY_CHANNEL, effect, 0, PLAY_WHOLE);
    }
}

Subscription Audio::playSamples(Samples samples) {
    if (!settle() || samples.empty()) return {};
    const SoundModule& mix = _mixer->output.mix;
    // The chunk borrows the samples, and freeing it halts its channel while the mixer still exists.
    const auto owned = std::make_shared<Samples>(std::move(samples));
    Mix_Chunk* chunk = mix.quickLoadRaw(reinterpret_cast<Uint8*>(owned->data()),
                                        owned->size() * sizeof(Samples::value_type));
    mix.playChannelTimed(ANY_CHANNEL, chunk, 0, PLAY_WHOLE);
    return Subscription([mixer = _mixer, owned, chunk] { mixer->output.mix.freeChunk(chunk); });
}

}  // namespace engine
