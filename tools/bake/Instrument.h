// The synthesiser: every instrument is one sine wave bending the phase of another.
#pragma once

#include <string_view>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;

/// Times are in seconds.
struct Instrument {
    std::string_view name;
    /// The bending wave's frequency over the note's; a whole number sounds harmonic.
    double ratio = 1;
    double brightness = 0;
    double attack = 0.004;
    /// The time in which a held note falls to 1/e.
    double decay = 1;
    double release = 0.1;
    /// As a fraction of the frequency.
    double vibrato = 0;
    /// How far above its pitch a drum starts, as a fraction of the frequency.
    double sweep = 0;
    /// The share of hiss, from 0 to 1.
    double noise = 0;

    /// Null for an unknown name.
    static const Instrument* find(std::string_view name);

    /// One note, by its MIDI number, and its release. It starts and ends in silence.
    std::vector<float> play(int pitch, double seconds) const;
};

}  // namespace bake
