#include "engine/video/Decoder.h"

#include "engine/Module.h"
#include "engine/video/module/VideoModule.h"

namespace engine {

struct VideoDecoder::Impl {
    std::unique_ptr<VideoStream> stream;
};

VideoDecoder::VideoDecoder(const Path& file)
    : _impl(new Impl{loadedModule<VideoModule>().openVideo(file)}) {}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::advanceTo(Seconds time) {
    return _impl->stream->advanceTo(time);
}

std::optional<Image> VideoDecoder::takeImage() {
    return _impl->stream->takeImage();
}

Audio::Samples decodeSoundTrack(const Path& file) {
    return loadedModule<VideoModule>().decodeSoundTrack(file);
}

}  // namespace engine
