#include "engine/video/Decoder.h"

#include <stdexcept>

#include <dlfcn.h>

#include "engine/video/module/VideoModule.h"

namespace engine {
namespace {

/// Loads the module on its first use. It stays for the run: FFmpeg's libraries are not made to be
/// unloaded, and a second load only counts one more user.
const VideoModule& videoModule() {
    const Path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                      std::string(VIDEO_MODULE_FILE);
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = reinterpret_cast<decltype(&luopo_video_module)>(
        library ? ::dlsym(library, VIDEO_MODULE_ENTRY) : nullptr);
    if (!entry) {
        const char* reason = ::dlerror();
        throw std::runtime_error(std::string("no video module: ") + (reason ? reason : ""));
    }
    return *entry();
}

}  // namespace

struct VideoDecoder::Impl {
    std::unique_ptr<VideoStream> stream;
};

VideoDecoder::VideoDecoder(const Path& file) : _impl(new Impl{videoModule().openVideo(file)}) {}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::advanceTo(Seconds time) {
    return _impl->stream->advanceTo(time);
}

std::optional<Image> VideoDecoder::takeImage() {
    return _impl->stream->takeImage();
}

Audio::Samples decodeSoundTrack(const Path& file) {
    return videoModule().decodeSoundTrack(file);
}

}  // namespace engine
