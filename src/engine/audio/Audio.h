// One looping piece of music, and sound effects over it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/Subscription.h"

namespace engine {

/// Silent until `openDevice` succeeds, and otherwise the same: names are resolved through the
/// search paths, and a missing file is reported.
class Audio : public Singleton<Audio> {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Interleaved, in the rate and channels above.
    using Samples = std::vector<std::int16_t>;

    /// False on a machine without sound, which is no error.
    bool openDevice();
    bool hasDevice() const { return _mixer != nullptr; }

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

    std::shared_ptr<Mixer> _mixer;
    std::string _currentMusic;
    int _effectCount = 0;
};

}  // namespace engine
