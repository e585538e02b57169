// A node that plays an MP4 file by the engine's clock, with its sound if there is a device.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/scene/Node.h"

namespace engine {

/// Goes on while the director's animation is stopped. Removing it stops it.
class VideoPlayer : public Node {
public:
    enum class Event { COMPLETED, ERROR };

    VideoPlayer();
    ~VideoPlayer() override;

    /// A resource name or a full path, for the next `play`.
    void setFileName(std::string name) { _fileName = std::move(name); }
    /// Otherwise the picture is stretched.
    void setKeepAspectRatio(bool keep) { _keepAspectRatio = keep; }
    /// Fills the visible area in place of the node's own rectangle.
    void setFullScreen(bool fullScreen) { _fullScreen = fullScreen; }

    /// Hears how each playback ends, unless `stop` ends it, and never from inside `play`. A file
    /// that is missing or damaged gives `ERROR`.
    void setEventListener(std::function<void(Event)> listener) { _listener = std::move(listener); }

    /// Starts from the beginning; does nothing while it plays.
    void play();
    void stop();
    bool isPlaying() const { return _playback != nullptr; }

protected:
    void onRemoved() override { stop(); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Playback;

    bool poll();

    std::string _fileName;
    bool _keepAspectRatio = false;
    bool _fullScreen = false;
    std::function<void(Event)> _listener;
    std::unique_ptr<Playback> _playback;
};

}  // namespace engine
