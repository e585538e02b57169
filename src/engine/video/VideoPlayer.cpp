#include "engine/video/VideoPlayer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Director.h"
#include "engine/Errors.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Window.h"
#include "engine/video/Decoder.h"

namespace engine {
namespace {

Rect fitInside(const Rect& area, Size picture) {
    const float scale = std::min(area.width / picture.width, area.height / picture.height);
    const Vec2 extent = picture.extent() * scale;
    const Vec2 origin = area.center() - extent / 2.f;
    return {origin.x, origin.y, extent.x, extent.y};
}

}  // namespace

struct VideoPlayer::Playback {
    std::string name;
    Subscription poller;
    Subscription sound;
    std::optional<VideoDecoder> decoder;
    std::chrono::nanoseconds start{};
    std::optional<Texture> texture;

    void open() {
        const auto file = Files::getInstance().resolve(name);
        if (!file) throw std::runtime_error("the file is missing");
        decoder.emplace(*file);
        Audio& audio = Audio::getInstance();
        if (audio.hasDevice()) sound = audio.playSamples(decodeSoundTrack(*file));
        start = Clock::getInstance().now();
    }

    /// How it ended, if it has.
    std::optional<Event> advance() {
        try {
            if (!decoder) open();
            if (decoder->advanceTo(Clock::getInstance().now() - start)) return std::nullopt;
            return Event::COMPLETED;
        } catch (const std::runtime_error& error) {
            reportError(fmt::format("cannot play the video {}: {}", name, error.what()));
            return Event::ERROR;
        }
    }

    void refreshTexture() {
        auto image = decoder ? decoder->takeImage() : std::nullopt;
        if (!image) return;
        if (texture) {
            texture->setImage(std::move(*image));
        } else {
            texture.emplace(std::move(*image));
        }
    }
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play() {
    if (_playback) return;
    _playback = std::make_unique<Playback>();
    _playback->name = _fileName;
    _playback->poller = Director::getInstance().addPoller([this] { return poll(); });
}

void VideoPlayer::stop() {
    _playback.reset();
}

bool VideoPlayer::poll() {
    const auto ending = _playback->advance();
    if (!ending) return false;
    stop();
    if (const auto listener = _listener) listener(*ending);
    return true;
}

void VideoPlayer::draw(Renderer& renderer, const DrawState& state) {
    if (!_playback) return;
    _playback->refreshTexture();
    if (!_playback->texture) return;

    const Size picture = _playback->texture->getSize();
    const Size size = _fullScreen ? Window::getInstance().getVisibleSize() : getContentSize();
    const Rect area{0, 0, size.width, size.height};
    renderer.draw({.rect = _keepAspectRatio ? fitInside(area, picture) : area,
                   .source = {0, 0, picture.width, picture.height}},
                  {.texture = &*_playback->texture},
                  _fullScreen ? DrawState{.opacity = state.opacity} : state);
}

}  // namespace engine
