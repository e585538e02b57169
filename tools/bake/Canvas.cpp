/*
 * Renders SVG pictures with librsvg onto cairo surfaces and writes the pixels out as files. A
 * canvas starts blank or filled from a picture, and canvases can be pasted into one another before
 * the result is saved. The pen draws only on the surface that it was created with, so the two are
 * made together.
 */
#include "tools/bake/Canvas.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include "tools/bake/Emoji.h"

namespace bake {
namespace {

constexpr int JPEG_QUALITY = 92;

}  // namespace

Canvas::Canvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      _pen(cairo_create(_surface.get()), cairo_destroy) {}

Canvas::Canvas(const Picture& picture) : Canvas(picture.width, picture.height) {
    const auto text = toXml(withEmojiDrawn(picture.svg));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width()), static_cast<double>(height())};
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(),
                                  &error),
        g_object_unref);
    if (!svg || !rsvg_handle_render_document(svg.get(), _pen.get(), &viewport, &error)) {
        throw Error(picture.svg.place, "{}", error->message);
    }
}

void Canvas::paste(const Canvas& other, int x, int y, int border) {
    auto* pen = _pen.get();
    cairo_set_source_surface(pen, other._surface.get(), x, y);
    // Beyond its edges a source is transparent by default. This mode repeats the nearest edge
    // pixel instead, which is what fills the border.
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    // A 100 by 50 canvas pasted at 10, 10 with a border of 2 fills 104 by 54 pixels from 8, 8.
    cairo_rectangle(pen, x - border, y - border, other.width() + 2 * border,
                    other.height() + 2 * border);
    cairo_fill(pen);
}

void Canvas::save(const Path& file) const {
    // Pending drawing must reach the pixel memory before saveJpeg reads it directly.
    cairo_surface_flush(_surface.get());
    const bool saved =
        file.extension() == ".jpg"
            ? saveJpeg(file)
            : cairo_surface_write_to_png(_surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!saved) throw Error(file.string(), "cannot be written");
}

int Canvas::width() const {
    return cairo_image_surface_get_width(_surface.get());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(_surface.get());
}

bool Canvas::saveJpeg(const Path& file) const {
    // The view borrows cairo's pixels and copies nothing. Both formats are 32-bit words with red,
    // green and blue in the same bits; the alpha byte is ignored.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> view(
        SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(_surface.get()), width(), height(), 32,
            cairo_image_surface_get_stride(_surface.get()), SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
    return view && IMG_SaveJPG(view.get(), file.c_str(), JPEG_QUALITY) == 0;
}

}  // namespace bake
