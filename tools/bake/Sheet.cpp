/*
 * Packs the frames of a sheet into one square and gives two jobs, one for the list and one for the
 * image. The packing is done at once, because the list needs every position, while the drawing
 * waits until the image's job runs. Frames with equal recipes share one cell, and the list is what
 * points their names to it. The image's job copies the packing, but the pointers and text views
 * inside still refer to the sheet, which must outlive the job.
 */
#include "tools/bake/Sheet.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "tools/bake/Canvas.h"

namespace bake {
namespace {

// Added on all four sides, so a picture of 10 x 20 takes a cell of 12 x 22.
constexpr int BORDER = 1;
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 2048;

/// Where each distinct picture lies, border included.
struct Packing {
    std::vector<const Picture*> pictures;
    std::vector<stbrp_rect> cells;
    // The index is valid in both `pictures` and `cells`, which must grow together. The keys are
    // views of the pictures' own recipes.
    std::map<std::string_view, std::size_t> indexByRecipe;

    void add(const Picture& picture) {
        if (!indexByRecipe.emplace(picture.recipe, cells.size()).second) return;
        pictures.push_back(&picture);
        cells.push_back({.w = picture.width + 2 * BORDER, .h = picture.height + 2 * BORDER});
    }

    bool fitInto(int side) {
        stbrp_context context;
        // With as many nodes as the target is wide, stb_rect_pack need not round widths up.
        std::vector<stbrp_node> nodes(side);
        stbrp_init_target(&context, side, side, nodes.data(), side);
        // Writes x and y into the cells and leaves their order as it was, so the indexes stay
        // valid. A failed try may leave positions behind, which the next try overwrites.
        return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
    }

    Canvas draw() const {
        // The canvas is cut to the cells' far edges, not to the square tried. Starting from 1
        // gives a sheet without frames an image of 1 x 1.
        int width = 1;
        int height = 1;
        for (const auto& cell : cells) {
            width = std::max(width, cell.x + cell.w);
            height = std::max(height, cell.y + cell.h);
        }
        Canvas canvas(width, height);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            canvas.paste(Canvas(*pictures[i]), cells[i].x + BORDER, cells[i].y + BORDER, BORDER);
        }
        return canvas;
    }
};

Packing pack(const Sheet& sheet) {
    Packing packing;
    for (const auto& [name, picture] : sheet.frames) packing.add(picture);
    if (packing.cells.empty()) return packing;
    // Tries 64, 128 and so on up to 2048, and stops at the first side that takes every cell.
    for (int side = MIN_SIDE; side <= MAX_SIDE; side *= 2) {
        if (packing.fitInto(side)) return packing;
    }
    throw Error(sheet.place, "the frames do not fit into {0} x {0}", MAX_SIDE);
}

std::string listFrames(const Sheet& sheet, const Packing& packing) {
    Element list{.tag = "sheet"};
    for (const auto& [name, picture] : sheet.frames) {
        // `pack` has added every frame's recipe, so `at` finds it. Frames that share a cell still
        // list their own insets.
        const auto& cell = packing.cells[packing.indexByRecipe.at(picture.recipe)];
        list.children.push_back({"frame",
                                 {{"name", name},
                                  {"x", fmt::to_string(cell.x + BORDER)},
                                  {"y", fmt::to_string(cell.y + BORDER)},
                                  {"w", fmt::to_string(picture.width)},
                                  {"h", fmt::to_string(picture.height)}}});
        if (!picture.insets.empty()) list.children.back().set("insets", picture.insets);
    }
    return toXml(list);
}

}  // namespace

std::array<Job, 2> packSheet(const std::string& path, const Sheet& sheet) {
    if (!path.ends_with(".plist")) throw Error(sheet.place, "a sheet's path must end in .plist");
    const auto packing = pack(sheet);
    std::string recipe = "sheet";
    // Only what is drawn counts here: a new name that keeps the order of the pictures changes the
    // list's text but not the image's hash.
    for (const auto* picture : packing.pictures) recipe += picture->recipe;
    return {textJob(path, sheet.place, listFrames(sheet, packing)),
            Job{Path(path).replace_extension(".png"), sheet.place, hashOf(recipe),
                [packing](const Path& file) { packing.draw().save(file); }}};
}

}  // namespace bake
