// Pixels in main memory. Nothing here but `preloadDecoder` touches the context, so any thread may
// use the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/Geometry.h"

namespace engine {

/// Rows of RGBA bytes from the top down, with the colours already multiplied by alpha.
struct Image {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Fully transparent.
    static Image blank(int width, int height);
    /// From tightly packed rows with straight alpha.
    static Image fromRgba(int width, int height, std::span<const std::uint8_t> rgba);
    /// From the bytes of a PNG or JPEG file; none when they are damaged.
    static std::optional<Image> decode(std::string_view bytes);
    static std::optional<Image> load(const Path& file);
    /// Starts loading what decodes on a worker, for a caller that decodes soon.
    static void preloadDecoder();
    /// Why nothing decodes, once a decoding or a preload has found the picture module missing or
    /// damaged. The program can then show nothing, and ends.
    static std::optional<std::string> decoderFailure();
    /// The width and height of a PNG or JPEG file whose structure is whole, read without decoding
    /// its pixels. None when the bytes are damaged, or of a kind that this cannot vouch for.
    static std::optional<std::pair<int, int>> probe(std::string_view bytes);

    /// Counted from the top left.
    Color at(int x, int y) const;
    /// As the pixels stand, so it is meant for opaque pictures.
    [[nodiscard]] bool savePng(const Path& file) const;
};

}  // namespace engine
