// One looping piece of music, and sound effects over it.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/Files.h"
#include "engine/Subscription.h"

namespace engine {

class SubsystemLock;

/// Silent until `openDevice` succeeds, and otherwise the same: names are resolved through the
/// search paths, and a missing file is reported.
class Audio : public Singleton<Audio> {
public:
    Audio();
    ~Audio();

    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Interleaved, in the rate and channels above.
    using Samples = std::vector<std::int16_t>;

    /// Starts opening the output on a worker, since asking the sound drivers takes long; the first
    /// use waits for it.
    void openDevice();
    /// False on a machine without sound, which is no error.
    bool hasDevice();

    /// Loads a piece of music before it is played, or at the first use of the output if that is
    /// still opening.
    void preloadMusic(std::string_view name);
    /// Loops from its start, in place of the current music.
    void playMusic(std::string_view name);
    void stopMusic();
    void playEffect(std::string_view name);
    /// Plays once, for as long as the handle is kept.
    Subscription playSamples(Samples samples);

    /// The name given to `playMusic`; empty when none plays.
    const std::string& getCurrentMusic() const { return _currentMusic; }
    int getEffectCount() const { return _effectCount; }

private:
    struct Mixer;

    /// Takes the mixer that the worker has opened, if it has been asked for one.
    Mixer* settle();

    SubsystemLock& _subsystems;
    std::future<std::shared_ptr<Mixer>> _opening;
    std::shared_ptr<Mixer> _mixer;
    std::vector<Path> _preloads;
    std::string _currentMusic;
    int _effectCount = 0;
};

}  // namespace engine
