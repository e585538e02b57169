// What the picture module offers the engine: the functions of SDL_image that it calls. SDL_image
// links the codecs of every picture format; the module loads on a worker once the window is open,
// or else with the first picture decoded.
#pragma once

#include <string_view>

#include <SDL_image.h>

namespace engine {

struct PictureModule {
    static constexpr std::string_view NAME = "picture";

    decltype(&IMG_Load_RW) loadRw;
    decltype(&IMG_SavePNG) savePng;
};

}  // namespace engine
