// A <sound> of the sources: a score, played by the synthesiser.
#pragma once

#include "tools/bake/Element.h"
#include "tools/bake/Ffmpeg.h"
#include "tools/bake/Instrument.h"
#include "tools/bake/Jobs.h"

namespace bake {

class Score {
public:
    explicit Score(const Element& sound);

    /// Left and right in turn. What rings on past the end of a loop is heard at its start.
    std::vector<float> render() const;
    void addAsInput(Ffmpeg& ffmpeg) const;

private:
    /// Times are in steps.
    struct Note {
        int pitch = 0;
        double start = 0;
        double length = 0;
    };

    struct Voice {
        const Instrument* instrument = nullptr;
        double volume = 1;
        double pan = 0;
        std::vector<Note> notes;
        double length = 0;
    };

    static Voice parseVoice(const Element& element, double bar);
    void mix(const Voice& voice, std::vector<float>& track) const;

    std::vector<Voice> _voices;
    double _stepSeconds;
    double _length = 0;
    double _peak;
    bool _loops;
};

Job soundJob(const Element& sound);

}  // namespace bake
