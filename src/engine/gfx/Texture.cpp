#include "engine/gfx/Texture.h"

namespace engine {

Texture::Texture(Image image) {
    setImage(std::move(image));
}

TexturePtr Texture::decode(std::string_view bytes) {
    auto image = Image::decode(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

void Texture::setImage(Image image) {
    _size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    _image = std::move(image);
    _patches.clear();
}

void Texture::paste(Image image, int x, int y) {
    _patches.push_back({std::move(image), x, y});
}

SpriteFrame SpriteFrame::of(TexturePtr texture) {
    const Size size = texture ? texture->getSize() : Size{};
    return {std::move(texture), {0, 0, size.width, size.height}};
}

Rect SpriteFrame::centeredOn(Vec2 point) const {
    return {point.x - rect.width / 2, point.y - rect.height / 2, rect.width, rect.height};
}

}  // namespace engine
