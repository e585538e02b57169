// The video module: pictures and sound from MP4 files, through FFmpeg.

#include <stdexcept>

#include "engine/Module.h"
#include "engine/video/module/VideoModule.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

/// FFmpeg frees its objects through the address of their pointer.
template <auto FREE>
struct Free {
    void operator()(auto* object) const { FREE(&object); }
};

template <class T, auto FREE>
using Owned = std::unique_ptr<T, Free<FREE>>;
using Frame = Owned<AVFrame, av_frame_free>;

int check(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE]{};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(reason);
}

/// The frames of a file's main stream of one type, in order.
class Track {
public:
    Track(const Path& file, AVMediaType type) {
        av_log_set_level(AV_LOG_QUIET);
        // Naming the format keeps a downloaded file from passing as a playlist of other addresses.
        AVFormatContext* format = nullptr;
        const std::string url = "file:" + file.string();
        check(avformat_open_input(&format, url.c_str(), av_find_input_format("mp4"), nullptr));
        _format.reset(format);

        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(format, type, -1, -1, &codec, 0);
        if (index < 0) return;
        _stream = format->streams[index];
        _codec.reset(avcodec_alloc_context3(codec));
        check(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
        check(avcodec_open2(_codec.get(), codec, nullptr));
    }

    /// Null after the last, and without such a stream.
    Frame next() {
        Frame frame(av_frame_alloc());
        while (_stream) {
            const int result = avcodec_receive_frame(_codec.get(), frame.get());
            if (result == 0) return frame;
            if (result == AVERROR_EOF) break;
            if (result != AVERROR(EAGAIN)) check(result);
            feed();
        }
        return nullptr;
    }

    Seconds startOf(const AVFrame& frame) const { return tick() * frame.best_effort_timestamp; }
    Seconds endOf(const AVFrame& frame) const {
        return startOf(frame) + tick() * frame.pkt_duration;
    }

private:
    Seconds tick() const { return Seconds(av_q2d(_stream->time_base)); }

    void feed() {
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        const int result = av_read_frame(_format.get(), packet.get());
        if (result == AVERROR_EOF) {
            check(avcodec_send_packet(_codec.get(), nullptr));
            return;
        }
        check(result);
        if (packet->stream_index != _stream->index) return;
        check(avcodec_send_packet(_codec.get(), packet.get()));
    }

    Owned<AVFormatContext, avformat_close_input> _format;
    Owned<AVCodecContext, avcodec_free_context> _codec;
    const AVStream* _stream = nullptr;
};

class Pictures : public VideoStream {
public:
    explicit Pictures(const Path& file) : _track(file, AVMEDIA_TYPE_VIDEO) {
        if (!_upcoming) throw std::runtime_error("it has no pictures");
    }

    bool advanceTo(Seconds time) override {
        while (_upcoming && _track.startOf(*_upcoming) <= time) {
            _current = std::exchange(_upcoming, _track.next());
            _end = _track.endOf(*_current);
        }
        return _upcoming || time < _end;
    }

    std::optional<Image> takeImage() override;

private:
    Track _track;
    Frame _upcoming = _track.next();
    Frame _current;
    Seconds _end{};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> _scaler{nullptr, sws_freeContext};
};

std::optional<Image> Pictures::takeImage() {
    const Frame frame = std::move(_current);
    if (!frame) return std::nullopt;

    const int width = frame->width;
    const int height = frame->height;
    auto& scaler = _scaler;
    scaler.reset(sws_getCachedContext(scaler.release(), width, height,
                                      static_cast<AVPixelFormat>(frame->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return std::nullopt;

    // The converter writes whole vectors, so it may run past the end of the last row.
    constexpr std::size_t SLACK = 64;
    Image image{width, height};
    const std::size_t size = std::size_t{Image::CHANNELS} * width * height;
    image.pixels.resize(size + SLACK);
    std::uint8_t* const planes[4]{image.pixels.data()};
    const int strides[4]{width * Image::CHANNELS};
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, height, planes, strides);
    image.pixels.resize(size);
    return image;
}

std::unique_ptr<VideoStream> openVideo(const Path& file) {
    return std::make_unique<Pictures>(file);
}

Audio::Samples decodeSoundTrack(const Path& file) {
    Track track(file, AVMEDIA_TYPE_AUDIO);
    const Owned<SwrContext, swr_free> resampler(swr_alloc());
    Audio::Samples samples;
    while (const Frame frame = track.next()) {
        const Frame converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, Audio::CHANNELS);
        converted->sample_rate = Audio::SAMPLE_RATE;
        converted->format = AV_SAMPLE_FMT_S16;
        check(swr_convert_frame(resampler.get(), converted.get(), frame.get()));
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        samples.insert(samples.end(), first, first + converted->nb_samples * Audio::CHANNELS);
    }
    return samples;
}

constexpr VideoModule MODULE{openVideo, decodeSoundTrack};

}  // namespace
}  // namespace engine

LUOPO_MODULE_ENTRY(video, engine::MODULE)
