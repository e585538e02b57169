/*
 * Keeps a picture's pixels on the engine's side until they are taken. A texture starts with its
 * image, or with a size and a future that takePixels turns into the image when it is called. The
 * size is known either way, so frames can be cut from a texture that a worker is still decoding.
 */
#include "engine/gfx/Texture.h"

#include <fmt/format.h>

#include "engine/Errors.h"

namespace engine {

std::optional<Image> takeDecoded(std::future<std::optional<Image>>& decoded) {
    try {
        return decoded.get();
    } catch (const std::exception& error) {
        reportError(error.what());
        return std::nullopt;
    }
}

Texture::Texture(Image image, Storage storage) : _storage(storage) {
    setImage(std::move(image));
}

Texture::Texture(int width, int height, Pending pixels)
    : _size{static_cast<float>(width), static_cast<float>(height)}, _pending(std::move(pixels)) {}

TexturePtr Texture::decode(std::string_view bytes) {
    auto image = Image::decode(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

std::size_t Texture::getByteSize() const {
    const std::size_t channels = _storage == Storage::COVERAGE ? 2 : Image::CHANNELS;
    return static_cast<std::size_t>(_size.width) * static_cast<std::size_t>(_size.height) *
           channels;
}

void Texture::setImage(Image image) {
    _size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    _image = std::move(image);
    // Pixels still being decoded and parts pasted so far belong to the old picture, and would
    // otherwise land on the new one.
    _pending.reset();
    _patches.clear();
}

std::optional<Image>& Texture::takePixels() {
    if (!_pending) return _image;
    // Taken before the wait, so that a failed decoding is met once.
    Pending pending = *std::exchange(_pending, std::nullopt);
    auto decoded = takeDecoded(pending.decoded);
    const int width = static_cast<int>(_size.width);
    const int height = static_cast<int>(_size.height);
    // The size has been given out since construction, so an image of another size counts as
    // damaged.
    if (decoded && decoded->width == width && decoded->height == height) {
        _image = std::move(decoded);
    } else {
        // When the decoding threw, takeDecoded has reported the cause; this adds which picture it
        // was.
        reportError(fmt::format("damaged picture {}", pending.name));
        _image = Image::blank(width, height);
    }
    return _image;
}

void Texture::paste(Image image, int x, int y) {
    _patches.push_back({std::move(image), x, y});
}

SpriteFrame SpriteFrame::of(TexturePtr texture) {
    // Read before the return statement moves the pointer away.
    const Size size = texture ? texture->getSize() : Size{};
    return {std::move(texture), {0, 0, size.width, size.height}};
}

Rect SpriteFrame::centeredOn(Vec2 point) const {
    return {point.x - rect.width / 2, point.y - rect.height / 2, rect.width, rect.height};
}

}  // namespace engine
