#include "engine/gfx/Image.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/gfx/Sdl.h"

namespace engine {
namespace {

Image premultiply(int width, int height, const void* rgba, int pitch) {
    Image image = Image::blank(width, height);
    // SDL offers this for ARGB words only; all that matters is that alpha is the last byte.
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, rgba, pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), width * Image::CHANNELS);
    return image;
}

}  // namespace

std::optional<Image> toImage(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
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
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return toImage(Surface(IMG_Load_RW(stream, SDL_TRUE)));
}

std::optional<Image> Image::load(const Path& file) {
    const auto bytes = readFile(file);
    return bytes ? decode(*bytes) : std::nullopt;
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
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
