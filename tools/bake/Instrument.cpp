/*
 * Synthesises single notes from a fixed table of instruments. `find` picks an entry, and its
 * `play` computes the samples one by one, carrying the phase and the time from each to the next.
 * Nothing is kept between calls, so the same note gives the same samples.
 */
#include "tools/bake/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr Instrument INSTRUMENTS[]{
    {.name = "flute", .brightness = 0.7, .attack = 0.04, .decay = 2.5, .vibrato = 0.004},
    {.name = "horn", .brightness = 2.2, .attack = 0.025, .decay = 1.6, .vibrato = 0.003},
    {.name = "strings", .brightness = 1.1, .attack = 0.25, .decay = 6, .release = 0.4},
    {.name = "harp", .ratio = 2, .brightness = 1.1, .decay = 0.35, .release = 0.4},
    {.name = "bell", .ratio = 4, .brightness = 0.9, .decay = 0.45, .release = 0.6},
    {.name = "bass", .brightness = 1.4, .attack = 0.008, .decay = 0.7, .release = 0.06},
    {.name = "drum", .attack = 0.002, .decay = 0.08, .sweep = 1.5},
    {.name = "snare", .attack = 0.002, .decay = 0.055, .sweep = 0.4, .noise = 0.6},
    {.name = "shaker", .attack = 0.006, .decay = 0.025, .release = 0.03, .noise = 1},
};

constexpr double TURN = 2 * std::numbers::pi;
constexpr double VIBRATO_HERTZ = 5.2;
constexpr double SWEEP_TIME = 0.02;

double hertzOf(int pitch) {
    // Twelve steps double the frequency: 81 gives 440 * 2 = 880.
    constexpr int CONCERT_A = 69;
    return 440 * std::exp2((pitch - CONCERT_A) / 12.0);
}

/// Rises smoothly from 0 to 1 as `x` does, and stays there.
double ramp(double x) {
    // Only the upper end is clamped, so `x` must not be negative.
    return x >= 1 ? 1 : x * x * (3 - 2 * x);
}

}  // namespace

const Instrument* Instrument::find(std::string_view name) {
    const auto* found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
    return found == std::end(INSTRUMENTS) ? nullptr : found;
}

std::vector<float> Instrument::play(int pitch, double seconds) const {
    const double length = seconds + release;
    const double step = TURN * hertzOf(pitch) / SAMPLE_RATE;
    // The release is added to the note's length: 0.5 seconds with a release of 0.1 fill about
    // 26460 samples.
    std::vector<float> samples(static_cast<std::size_t>(length * SAMPLE_RATE));
    std::minstd_rand random;
    double phase = 0;
    double time = 0;
    for (float& sample : samples) {
        const double level = std::exp(-time / decay);
        // The bending shrinks with the level, so a note grows plainer as it fades.
        const double tone = std::sin(phase + brightness * level * std::sin(ratio * phase));
        const double hiss = noise > 0 ? 2.0 * random() / random.max() - 1 : 0;
        const double envelope = level * ramp(time / attack) * ramp((length - time) / release);
        // Blends from pure tone at a noise of 0 to pure hiss at 1.
        sample = static_cast<float>(envelope * (tone + noise * (hiss - tone)));

        // Summing up the phase keeps the wave unbroken while its frequency changes. A sweep of 1.5
        // starts at 2.5 times the pitch.
        phase += step * (1 + vibrato * std::sin(TURN * VIBRATO_HERTZ * time) +
                         sweep * std::exp(-time / SWEEP_TIME));
        time += 1.0 / SAMPLE_RATE;
    }
    return samples;
}

}  // namespace bake
