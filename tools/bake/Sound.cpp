/*
 * Reads a score from its element, plays it into one stereo track and has ffmpeg encode that. The
 * score is parsed while the job is made, so mistakes in the notes show up before anything is
 * rendered. Rendering happens when the job runs: each voice is mixed into a shared track, which is
 * then scaled to the wanted peak and handed over as raw floats. Times stay in steps until
 * `framesIn` turns them into frames, one frame being a sample for each channel.
 */
#include "tools/bake/Sound.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/Expression.h"

namespace bake {
namespace {

constexpr int CHANNELS = 2;

/// "C4" is 60; "F#3" and "Bb5" are a semitone above and below their letters.
int parsePitch(std::string_view name, std::string_view place) {
    // A letter's position is its distance from C in semitones, with blanks for the black keys: E
    // is at 4, F at 5 and B at 11.
    constexpr std::string_view OCTAVE = "C D EF G A B";
    const auto letter = name.empty() ? OCTAVE.npos : OCTAVE.find(name.front());
    const int shift = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
    // The octave is a single digit, so a name has two characters, or three with a sharp or flat.
    if (letter == OCTAVE.npos || name.size() != (shift ? 3 : 2) || !std::isdigit(name.back())) {
        throw Error(place, "'{}' is no note", name);
    }
    // "F#3" gives 12 * 4 + 5 + 1 = 54, and "Bb5" gives 12 * 6 + 11 - 1 = 82.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(letter) + shift;
}

std::string textOf(const Element& element) {
    std::string text;
    for (const auto& child : element.children) {
        if (!child.tag.empty()) child.reject();
        // The space keeps the last word of one text from joining the first word of the next.
        text += child.text + ' ';
    }
    return text;
}

double positive(const Element& element, std::string_view name, std::optional<double> fallback) {
    const double value = element.number(name, fallback);
    if (value <= 0) throw Error(element.place, "{} must be above 0", name);
    return value;
}

std::size_t framesIn(double seconds) {
    return std::lround(seconds * SAMPLE_RATE);
}

/// Adds a note to the track, wrapping round at its end.
void addNote(const std::vector<float>& note, std::size_t frame, double volume, double pan,
             std::vector<float>& track) {
    // The squares of both factors add up to the same sum for any pan, so a note keeps its power as
    // it moves. Pan 0 gives 1 and 1, pan -1 gives 1.41 and 0. Pan must lie within -1 and 1, or a
    // root has no real value.
    const auto left = static_cast<float>(volume * std::sqrt(1 - pan));
    const auto right = static_cast<float>(volume * std::sqrt(1 + pan));
    float* const samples = track.data();
    const std::size_t size = track.size();
    for (const float sample : note) {
        // The track's size is even, so `at` falls on a left sample and `at + 1` stays inside. In a
        // track of 4 frames, frame 5 lands at 10 % 8 = 2, which is frame 1.
        const std::size_t at = frame++ * CHANNELS % size;
        samples[at] += left * sample;
        samples[at + 1] += right * sample;
    }
}

}  // namespace

// A step is half a beat: at tempo 120 it lasts 30 / 120 = 0.25 seconds. The longest voice sets the
// length of the whole score.
Score::Score(const Element& sound)
    : _stepSeconds(30 / positive(sound, "tempo", {})),
      _peak(positive(sound, "peak", 0.7)),
      _loops(isTrue(sound.get("loop", ""))) {
    sound.allowOnly({"path", "tempo", "bar", "peak", "loop"});
    for (const auto& child : sound.children) {
        _voices.push_back(parseVoice(child, positive(sound, "bar", 8)));
        _length = std::max(_length, _voices.back().length);
    }
    if (_voices.empty()) throw Error(sound.place, "a sound needs a voice");
}

// `voice.length` doubles as the cursor: each word starts where the words before it end. "C4+E4:2"
// puts two notes of 2 steps at the same start, "-:3" rests for 3 steps, and a word without a colon
// lasts 1.
Score::Voice Score::parseVoice(const Element& element, double bar) {
    if (element.tag != "voice") element.reject();
    element.allowOnly({"instrument", "volume", "pan"});
    const auto& instrument = element.require("instrument");
    Voice voice{Instrument::find(instrument), positive(element, "volume", 1),
                std::clamp(element.number("pan", 0), -1.0, 1.0)};
    if (!voice.instrument) throw Error(element.place, "unknown instrument '{}'", instrument);

    int bars = 0;
    for (const auto& word : words(textOf(element))) {
        if (word == "|") {
            // The length is checked from the start of the voice: with bars of 8, the second "|"
            // must come at step 16.
            if (voice.length == ++bars * bar) continue;
            throw Error(element.place, "bar {} is not {} steps long", bars, bar);
        }
        const auto pieces = split(word, ':');
        // A length that is no number becomes 0 and so fails the check below.
        const double length = pieces.size() == 1 ? 1 : parseNumber(pieces[1]).value_or(0);
        if (length <= 0) throw Error(element.place, "'{}' has no length", word);
        for (const auto& name : split(pieces[0], '+')) {
            if (name == "-") continue;
            voice.notes.push_back({parsePitch(name, element.place), voice.length, length});
        }
        voice.length += length;
    }
    // A note has a length above 0, so this also ensures that `mix` can divide by the voice's
    // length.
    if (voice.notes.empty()) throw Error(element.place, "a voice needs a note");
    return voice;
}

void Score::mix(const Voice& voice, std::vector<float>& track) const {
    // Each pair of pitch and length is played by the instrument once and then added wherever it
    // recurs.
    std::map<std::pair<int, double>, std::vector<float>> played;
    // In a loop a shorter voice repeats as often as it fits whole: 8 steps in 32 give 4 rounds, 12
    // steps give 2 and leave the last 8 steps without new notes.
    const int rounds = _loops ? static_cast<int>(_length / voice.length) : 1;
    for (const auto& [pitch, start, length] : voice.notes) {
        auto& note = played[{pitch, length}];
        if (note.empty()) note = voice.instrument->play(pitch, length * _stepSeconds);
        for (int round = 0; round < rounds; ++round) {
            // Counted from the start of the track, so that rounding does not add up over the
            // rounds.
            const auto frame = framesIn((round * voice.length + start) * _stepSeconds);
            addNote(note, frame, voice.volume, voice.pan, track);
        }
    }
}

std::vector<float> Score::render() const {
    double tail = 0;
    for (const auto& voice : _voices) tail = std::max(tail, voice.instrument->release);
    // A single play gets room for the longest release after its last step. A loop gets none, since
    // its length must stay exact for the repeat, and `addNote` wraps the rest to the start.
    std::vector<float> track(CHANNELS * framesIn(_length * _stepSeconds + (_loops ? 0 : tail)));
    for (const auto& voice : _voices) mix(voice, track);

    float loudest = 0;
    for (const float sample : track) loudest = std::fmax(loudest, std::abs(sample));
    // Notes are summed without a limit, and one factor then fits them all: a loudest sample of 1.4
    // with a peak of 0.7 halves the track.
    const auto gain = static_cast<float>(_peak / loudest);
    for (float& sample : track) sample *= gain;
    return track;
}

void Score::addAsInput(Ffmpeg& ffmpeg) const {
    const auto track = render();
    // Raw samples have no header, so ffmpeg must be told their type, rate and channels.
    const auto format = fmt::format("-f f32le -ar {} -ac {}", SAMPLE_RATE, CHANNELS);
    writeFile(ffmpeg.addInput(format, ".raw"),
              {reinterpret_cast<const char*>(track.data()), track.size() * sizeof(float)});
}

Job soundJob(const Element& sound) {
    const auto& path = sound.require("path");
    const bool isMp3 = path.ends_with(".mp3");
    if (!isMp3 && !path.ends_with(".wav") && !path.ends_with(".WAV")) {
        throw Error(sound.place, "'{}' is no .mp3 or .wav", path);
    }
    // The hash covers the element's whole XML, so a change to any note or attribute changes it.
    // The job holds its own score and place and does not need the element later.
    return {path, sound.place, hashOf(toXml(sound)),
            [score = Score(sound), place = sound.place, isMp3](const Path& file) {
                Ffmpeg ffmpeg(place);
                score.addAsInput(ffmpeg);
                ffmpeg.run(isMp3 ? "-q:a 4 -f mp3" : "-f wav", file);
            }};
}

}  // namespace bake
