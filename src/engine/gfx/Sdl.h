// Ownership of SDL's objects, for the engine's sources alone.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/gfx/Image.h"

namespace engine {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// None for a null surface, so that a failure passes through.
std::optional<Image> toImage(Surface surface);

}  // namespace engine
