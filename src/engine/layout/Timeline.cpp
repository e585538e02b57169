#include "engine/layout/Timeline.h"

#include <algorithm>

#include "engine/Errors.h"
#include "engine/layout/Track.h"
#include "engine/scene/Node.h"

namespace engine {

void Timeline::play(int from, int to, bool loop) {
    _from = from;
    _to = std::max(from, to);
    _loop = loop;
    _playing = true;
    ++_run;
    rewind();
    show(_from);
}

void Timeline::addEvent(int frame, std::string name) {
    const auto place = std::ranges::upper_bound(_events, frame, {}, &Event::frame);
    _events.insert(place, {frame, std::move(name)});
}

void Timeline::addTrack(const std::shared_ptr<Node>& target, std::shared_ptr<const Track> track) {
    track->show(*target, 0);
    _bindings.push_back({target, std::move(track)});
}

// It halts at each frame that has a callback, so that a slow step acts like several quick ones.
void Timeline::advance(Seconds elapsed) {
    double frames = elapsed.count() * FRAME_RATE;
    while (_playing) {
        const int stop = nextStop();
        if (_position + frames < stop) return show(_position + frames);
        frames -= stop - _position;
        if (!arriveAt(stop)) return;
    }
}

void Timeline::rewind() {
    _position = _from;
    const auto first = std::ranges::lower_bound(_events, _from, {}, &Event::frame);
    _nextEvent = static_cast<std::size_t>(first - _events.begin());
}

void Timeline::show(double position) {
    _position = position;
    for (const auto& [target, track] : _bindings) {
        if (const auto node = target.lock()) track->show(*node, position);
    }
}

int Timeline::nextStop() const {
    return _nextEvent < _events.size() ? std::min(_events[_nextEvent].frame, _to) : _to;
}

/// Makes the frame's calls, and tells whether the step may go on beyond it.
bool Timeline::arriveAt(int frame) {
    const unsigned run = _run;
    show(frame);
    while (_nextEvent < _events.size() && _events[_nextEvent].frame == frame) {
        const Event& event = _events[_nextEvent++];
        if (const auto callback = _onEvent) callSafely(callback, event.name);
        if (run != _run || !_playing) return false;
    }
    if (frame < _to) return _owner.isRunning();

    _playing = _loop;
    if (_loop) rewind();
    if (const auto callback = _onLastFrame) callSafely(callback);
    // A loop over one frame uses up no time.
    return run == _run && _owner.isRunning() && _from < _to;
}

}  // namespace engine
