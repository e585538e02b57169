// Plays the key frames and the named events of one layout instance.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"

namespace engine {

class Node;
class Track;

/// It moves only while its layout is part of the running scene. Every event that it passes fires
/// once and in order, however slow the frame, and never inside `play`. A callback may replace or
/// clear itself, play again, or remove the layout.
class Timeline {
public:
    static constexpr int FRAME_RATE = 24;

    using FrameEventCallback = std::function<void(std::string_view event)>;
    using LastFrameCallback = std::function<void()>;

    explicit Timeline(const Node& owner) : _owner(owner) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// The number of the last frame.
    int getDuration() const { return _duration; }
    int getCurrentFrame() const { return static_cast<int>(_position); }
    bool isPlaying() const { return _playing; }

    void play(bool loop) { play(0, _duration, loop); }
    /// Shows `from` at once. Played once, it stays on `to`; looped, reaching `to` starts `from`.
    void play(int from, int to, bool loop);
    void stop() { _playing = false; }

    /// An empty function clears it.
    void setFrameEventCallback(FrameEventCallback callback) { _onEvent = std::move(callback); }
    /// Called at the end of the range, after that frame's events; in a loop, each time round.
    void setLastFrameCallback(LastFrameCallback callback) { _onLastFrame = std::move(callback); }

    // For the layout that owns it.

    void setDuration(int lastFrame) { _duration = lastFrame; }
    void addEvent(int frame, std::string name);
    /// The target takes the track's first frame at once, and may be destroyed at any time.
    void addTrack(const std::shared_ptr<Node>& target, std::shared_ptr<const Track> track);
    void advance(Seconds elapsed);

private:
    struct Event {
        int frame;
        std::string name;
    };

    struct Binding {
        std::weak_ptr<Node> target;
        std::shared_ptr<const Track> track;
    };

    void rewind();
    void show(double position);
    int nextStop() const;
    bool arriveAt(int frame);

    const Node& _owner;
    int _duration = 0;
    std::vector<Event> _events;
    std::vector<Binding> _bindings;
    FrameEventCallback _onEvent;
    LastFrameCallback _onLastFrame;

    int _from = 0;
    int _to = 0;
    bool _loop = false;
    bool _playing = false;
    double _position = 0;
    std::size_t _nextEvent = 0;
    /// Counts the calls of `play`, so that a step notices a callback that has restarted it.
    unsigned _run = 0;
};

}  // namespace engine
