// Pixels: pictures are rendered onto a canvas, which is saved as a file.
#pragma once

#include <memory>

#include <cairo.h>

#include "tools/bake/Picture.h"

namespace bake {

class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Picture& picture);

    /// Copies the other canvas to the place, and repeats its edge `border` pixels outwards.
    void paste(const Canvas& other, int x, int y, int border);

    /// As a JPEG if the name says so, and otherwise as a PNG.
    void save(const Path& file) const;

private:
    int width() const;
    int height() const;
    bool saveJpeg(const Path& file) const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen;
};

}  // namespace bake
