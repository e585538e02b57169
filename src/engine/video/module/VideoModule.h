// What the video module offers the engine. FFmpeg and the hundred-odd libraries that it links take
// a while to load, so they come with the first video rather than with the program.
#pragma once

#include <memory>
#include <optional>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Image.h"

namespace engine {

/// The pictures of one file, in order.
class VideoStream {
public:
    VideoStream() = default;
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;
    virtual ~VideoStream() = default;

    virtual bool advanceTo(Seconds time) = 0;
    virtual std::optional<Image> takeImage() = 0;
};

/// Both throw `std::runtime_error` on a damaged file.
struct VideoModule {
    static constexpr std::string_view NAME = "video";

    std::unique_ptr<VideoStream> (*openVideo)(const Path& file);
    Audio::Samples (*decodeSoundTrack)(const Path& file);
};

}  // namespace engine
