#include "engine/gfx/Image.h"

#include <mutex>
#include <stdexcept>

#include "engine/Module.h"
#include "engine/gfx/Sdl.h"
#include "engine/gfx/module/PictureModule.h"

namespace engine {
namespace {

/// Why the picture module did not load, as the first thread to meet the failure saw it.
struct MissingModule {
    std::mutex mutex;
    std::optional<std::string> reason;
};

MissingModule& missingModule() {
    static MissingModule missing;
    return missing;
}

/// The picture module, or none when it does not load; then every picture decodes to nothing, and
/// the failure is kept for `Image::decoderFailure`, once.
const PictureModule* pictureModule() {
    try {
        return &loadedModule<PictureModule>();
    } catch (const std::exception& error) {
        auto& missing = missingModule();
        const std::lock_guard lock(missing.mutex);
        if (!missing.reason) missing.reason = error.what();
        return nullptr;
    }
}

Image premultiply(int width, int height, const void* rgba, int pitch) {
    Image image = Image::blank(width, height);
    // SDL offers this for ARGB words only; all that matters is that alpha is the last byte.
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, rgba, pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), width * Image::CHANNELS);
    return image;
}

using Size2 = std::pair<int, int>;

/// Larger pictures are decoded at once, so that their failure shows there.
constexpr int LARGEST_SIDE = 8192;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::optional<Size2> checked(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) return {};
    return Size2{static_cast<int>(width), static_cast<int>(height)};
}

/// Chunk by chunk: the header first, some data, and the end chunk closing the file.
std::optional<Size2> probePng(std::string_view bytes) {
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t FRAME = 12;  // Length, type and check.
    if (!bytes.starts_with(SIGNATURE)) return {};
    std::optional<Size2> size;
    bool data = false;
    for (std::size_t at = SIGNATURE.size(); at + FRAME <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - FRAME) return {};
        if (at == SIGNATURE.size()) {
            if (type != "IHDR" || length < 8) return {};
            size = checked(bigEndian(bytes, at + 8, 4), bigEndian(bytes, at + 12, 4));
        }
        data = data || type == "IDAT";
        at += FRAME + length;
        if (type == "IEND") return data && at == bytes.size() ? size : std::nullopt;
    }
    return {};
}

/// Segment by segment up to the scan, whose data must end with the end marker.
std::optional<Size2> probeJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8") || !bytes.ends_with("\xFF\xD9")) return {};
    std::optional<Size2> size;
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != '\xFF') return {};
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2 || at + 2 + length > bytes.size()) return {};
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && length >= 7) {
            size = checked(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        if (marker == 0xDA) return size;
        at += 2 + length;
    }
    return {};
}

/// Whether each pixel stands for itself, with no alpha, palette or transparent colour.
bool isOpaqueTrueColor(SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    return !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_ISPIXELFORMAT_ALPHA(format) &&
           !SDL_HasColorKey(&surface);
}

}  // namespace

std::optional<Image> toImage(Surface surface) {
    if (!surface) return std::nullopt;
    // An opaque picture is as it stands once premultiplied, so its pixels go straight into the
    // image rather than through a converted copy as large.
    if (isOpaqueTrueColor(*surface)) {
        Image image = Image::blank(surface->w, surface->h);
        if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                              surface->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                              surface->w * Image::CHANNELS) == 0) {
            return image;
        }
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    return premultiply(surface->w, surface->h, surface->pixels, surface->pitch);
}

Image Image::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{CHANNELS} * width * height)};
}

Image Image::fromRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    if (rgba.size() < std::size_t{CHANNELS} * width * height) {
        throw std::invalid_argument("too few pixels for the picture's size");
    }
    return premultiply(width, height, rgba.data(), width * CHANNELS);
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const PictureModule* pictures = pictureModule();
    if (!pictures) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return toImage(Surface(pictures->loadRw(stream, SDL_TRUE)));
}

std::optional<std::string> Image::decoderFailure() {
    auto& missing = missingModule();
    const std::lock_guard lock(missing.mutex);
    return missing.reason;
}

std::optional<Image> Image::load(const Path& file) {
    const auto bytes = readFile(file);
    return bytes ? decode(*bytes) : std::nullopt;
}

void Image::preloadDecoder() {
    preload([] { pictureModule(); });
}

std::optional<std::pair<int, int>> Image::probe(std::string_view bytes) {
    if (auto size = probePng(bytes)) return size;
    return probeJpeg(bytes);
}

Color Image::at(int x, int y) const {
    const auto pixel = std::span(pixels).subspan(std::size_t{CHANNELS} * (y * width + x), CHANNELS);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Image::savePng(const Path& file) const {
    // SDL has no read-only surface; saving does not write to it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                           CHANNELS * 8, width * CHANNELS, SDL_PIXELFORMAT_RGBA32));
    const PictureModule* pictures = pictureModule();
    return surface && pictures && pictures->savePng(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
