/*
 * Paints a string of digits on a small canvas and returns the image as PNG bytes. drawCaptcha lays
 * four pale lines across the paper first, then has drawDigit turn the pen stroke of each digit
 * into segments in pixels. Canvas blends the segments into its pixels with soft edges, so what is
 * drawn later lies on top. All the chance comes from the caller's generator, which the drawing
 * advances.
 */
#include "standin/http/Captcha.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace standin {
namespace {

using Colour = std::array<std::uint8_t, 3>;

constexpr int WIDTH = 160;
constexpr int HEIGHT = 60;
// Pixels per grid unit: before the slant, a stroke spans at most 4 x 4.2 = 16.8 pixels across and
// 8 x 4.2 = 33.6 down.
constexpr float GRID_STEP = 4.2F;
constexpr Colour PAPER{0xFF, 0xF6, 0xE0};
constexpr Colour SCRIBBLE{0xE0, 0xC4, 0x8A};
constexpr std::array<Colour, 4> INKS{
    {{0x24, 0x40, 0x7F}, {0xC4, 0x45, 0x2B}, {0x1F, 0x7A, 0x4A}, {0x74, 0x3C, 0xA8}}};

/// One pen stroke per digit: points "xy" on a grid of 0 to 4 across and 0 to 8 down.
constexpr std::array<std::string_view, 10> STROKES{
    "10 30 42 46 38 18 06 02 10",
    "02 20 28 08 48",
    "01 10 30 41 43 08 48",
    "01 10 30 41 43 34 24 34 45 47 38 18 07",
    "38 30 06 46",
    "40 00 04 13 33 44 47 38 18 07",
    "30 20 02 07 18 38 47 45 34 14 05",
    "00 40 18",
    "14 03 01 10 30 41 43 34 14 05 07 18 38 47 45 34",
    "43 34 14 03 01 10 30 41 46 28 18",
};

class Canvas {
public:
    void line(glm::vec2 from, glm::vec2 to, float radius, Colour ink) {
        // The box round the stroke is clipped to the image, which keeps the index in blend()
        // within range.
        const glm::vec2 low = glm::max(glm::min(from, to) - radius - 1.F, 0.F);
        const glm::vec2 high = glm::min(glm::max(from, to) + radius + 1.F, {WIDTH, HEIGHT});
        const glm::vec2 span = to - from;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const glm::vec2 offset = glm::vec2(x, y) - from;
                // The nearest point of the segment, as a fraction of its length. The clamp makes
                // the ends round: from (0,0) to (10,0), pixel (12,0) gives 1.2, hence 1, and lies
                // 2 away, so a radius of 2.2 covers it by 0.7. The two ends must differ, as this
                // divides by the squared length.
                const float along = std::clamp(dot(offset, span) / dot(span, span), 0.F, 1.F);
                blend(x, y, ink, radius + 0.5F - length(offset - span * along));
            }
        }
    }

    std::string png() const {
        std::string bytes;
        const auto append = [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        };
        // A stride of 0 means rows without gaps, which is how the pixels lie.
        stbi_write_png_to_func(append, &bytes, WIDTH, HEIGHT, PAPER.size(), _pixels.data(), 0);
        return bytes;
    }

private:
    void blend(int x, int y, Colour ink, float cover) {
        if (cover <= 0) return;
        Colour& pixel = _pixels[y * WIDTH + x];
        for (std::size_t channel = 0; channel < pixel.size(); ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(
                std::lerp(pixel[channel], ink[channel], std::min(cover, 1.F)));
        }
    }

    std::vector<Colour> _pixels = std::vector<Colour>(std::size_t{WIDTH} * HEIGHT, PAPER);
};

void drawDigit(Canvas& canvas, char digit, glm::vec2 centre, float slant, Colour ink) {
    const std::string_view stroke = STROKES.at(digit - '0');
    const auto point = [&](std::size_t at) {
        // Puts the middle of the grid at the centre: "42" becomes (2,-2), which without a slant is
        // 8.4 pixels right and 8.4 up.
        const glm::vec2 grid(stroke[at] - '2', stroke[at + 1] - '4');
        return centre + GRID_STEP * glm::vec2(grid.x + slant * grid.y, grid.y - slant * grid.x);
    };
    for (std::size_t at = 3; at < stroke.size(); at += 3) {
        canvas.line(point(at - 3), point(at), 2.2F, ink);
    }
}

}  // namespace

std::string drawCaptcha(std::string_view digits, std::mt19937& random) {
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    Canvas canvas;
    for (int count = 0; count < 4; ++count) {
        canvas.line({0, between(0, HEIGHT)}, {WIDTH, between(0, HEIGHT)}, 0.8F, SCRIBBLE);
    }
    // Four digits stand at 26, 62, 98 and 134, with equal margins. At the utmost slant and shift a
    // stroke reaches 12.6 + 2 pixels sideways and its pen 2.7 more, which is less than half of the
    // 36 between neighbours.
    glm::vec2 centre(26, HEIGHT / 2);
    for (std::size_t place = 0; place < digits.size(); ++place, centre.x += 36) {
        const glm::vec2 shift{between(-2, 2), between(-5, 5)};
        drawDigit(canvas, digits[place], centre + shift, between(-0.25F, 0.25F),
                  INKS[place % INKS.size()]);
    }
    return canvas.png();
}

}  // namespace standin
