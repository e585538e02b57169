/*
 * Hands SDL_image's loading and PNG saving functions to the module entry.
 */
#include "engine/Module.h"
#include "engine/gfx/module/PictureModule.h"

namespace engine {
namespace {

constexpr PictureModule MODULE{IMG_Load_RW, IMG_SavePNG};

}  // namespace
}  // namespace engine

LUOPO_MODULE_ENTRY(picture, engine::MODULE)
