#include "engine/gfx/module/PictureModule.h"

namespace engine {
namespace {

constexpr PictureModule MODULE{IMG_Load_RW, IMG_SavePNG};

}  // namespace
}  // namespace engine

const engine::PictureModule* luopo_picture_module() {
    return &engine::MODULE;
}
