// Colour emoji in pictures. The SVG renderer draws them as black shapes, so they go in as images.
#pragma once

#include "tools/bake/Element.h"

namespace bake {

/// The SVG document with each <emoji> turned into plain SVG.
Element withEmojiDrawn(Element svg);

}  // namespace bake
