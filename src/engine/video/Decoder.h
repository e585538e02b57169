// Reads the pictures and the sound of an MP4 file. Both throw `std::runtime_error` on a damaged
// one.
#pragma once

#include <memory>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Image.h"

namespace engine {

class VideoDecoder {
public:
    explicit VideoDecoder(const Path& file);
    ~VideoDecoder();

    /// Moves on to the frame that shows at a time. False once the video is over.
    bool advanceTo(Seconds time);

    /// The current frame, unless it has been taken already.
    std::optional<Image> takeImage();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// The whole sound track; empty when there is none.
Audio::Samples decodeSoundTrack(const Path& file);

}  // namespace engine
