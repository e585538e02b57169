// A <picture> of the sources, checked and made into an SVG document that stands alone.
#pragma once

#include "tools/bake/Definitions.h"

namespace bake {

struct Picture {
    Picture(Element source, const Folder& folder);

    std::string path;
    int width = 0;
    int height = 0;
    /// "left top right bottom", or empty.
    std::string insets;
    /// Still holds its <emoji> elements, which are drawn only when it is rendered.
    Element svg;
    /// The SVG's text: equal for pictures that look the same.
    std::string recipe;
};

/// The element's `insets` as four numbers, or empty when it has none.
std::string insetsOf(const Element& element);

}  // namespace bake
