// What the picture module offers the engine: the functions of SDL_image that it calls. SDL_image
// links the codecs of every picture format; the module loads with the first picture, on the worker
// that decodes it.
#pragma once

#include <string_view>

#include <SDL_image.h>

namespace engine {

struct PictureModule {
    decltype(&IMG_Load_RW) loadRw;
    decltype(&IMG_SavePNG) savePng;
};

/// Beside the program.
inline constexpr std::string_view PICTURE_MODULE_FILE = "luopo-picture.so";
inline constexpr const char* PICTURE_MODULE_ENTRY = "luopo_picture_module";

}  // namespace engine

/// The module's one entry point, which `PICTURE_MODULE_ENTRY` names.
extern "C" const engine::PictureModule* luopo_picture_module();
