// Ownership of SDL's objects, for the engine's sources alone.
#pragma once

#include <memory>
#include <mutex>

#include <SDL.h>

#include "engine/Context.h"
#include "engine/gfx/Image.h"

namespace engine {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// SDL counts the users of each subsystem, and keeps its hints, without a lock of its own. A thread
/// that starts or ends a subsystem holds this; an object that does so makes it first, so that it
/// outlives that object.
class SubsystemLock : public Singleton<SubsystemLock> {
public:
    [[nodiscard]] std::unique_lock<std::mutex> hold() { return std::unique_lock(_mutex); }

private:
    std::mutex _mutex;
};

/// None for a null surface, so that a failure passes through.
std::optional<Image> toImage(Surface surface);

}  // namespace engine
