// A picture to draw from, and a part of one. Pixels reach the graphics device at the first draw.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/gfx/Image.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Waits for what a worker decoded. Null, and reported, when the decoding threw: the picture
/// module did not load, or memory ran out.
std::optional<Image> takeDecoded(std::future<std::optional<Image>>& decoded);

class Texture {
public:
    /// Pixels that a worker is decoding, from a file whose size is known.
    struct Pending {
        std::future<std::optional<Image>> decoded;
        /// For the report when they turn out damaged.
        std::string name;
    };

    /// How the device keeps the pixels.
    enum class Storage {
        COLOUR,
        /// For a picture that is white throughout and varies only in alpha, as glyphs are: half
        /// the size.
        COVERAGE,
    };

    explicit Texture(Image image, Storage storage = Storage::COLOUR);
    /// Of that size, and transparent if the pixels fail; they are waited for at the first draw.
    Texture(int width, int height, Pending pixels);

    /// From the bytes of a picture file, bypassing the cache; null when they are damaged.
    static TexturePtr decode(std::string_view bytes);

    /// A pixel is a point.
    Size getSize() const { return _size; }
    Storage getStorage() const { return _storage; }
    /// Whether the device has taken its pixels.
    bool isShown() const { return _deviceName != nullptr; }
    /// What its pixels take on the device.
    std::size_t getByteSize() const;

    /// Replaces the whole picture, as a video does for each frame.
    void setImage(Image image);
    /// Replaces a part, whose top left corner is given.
    void paste(Image image, int x, int y);

private:
    friend class GlDevice;

    struct Patch {
        Image image;
        int x = 0;
        int y = 0;
    };

    /// What the device has not seen yet.
    std::optional<Image>& takePixels();

    Size _size;
    Storage _storage = Storage::COLOUR;
    std::optional<Image> _image;
    std::optional<Pending> _pending;
    std::vector<Patch> _patches;
    std::shared_ptr<const unsigned> _deviceName;
};

/// The borders of a picture that keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A picture within a texture. Without a texture it is the empty picture.
struct SpriteFrame {
    TexturePtr texture;
    /// In pixels from the texture's top left corner.
    Rect rect;
    Insets insets;

    /// The whole of a texture, which may be null.
    static SpriteFrame of(TexturePtr texture);

    /// Where it lies at its own size.
    Rect centeredOn(Vec2 point) const;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const SpriteFrame&) const = default;
};

}  // namespace engine
