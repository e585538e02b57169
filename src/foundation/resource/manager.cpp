/*
 * Loads pictures one at a time, each load's callback starting the next, and drops them again with
 * their sprite frames.
 */
#include "foundation/resource/manager.h"

#include <filesystem>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "foundation/util/log.h"

namespace resource::manager {

void loadImageAsync(ImageList images, Progress progress) {
    if (images.paths.empty()) return progress({}, true);

    // The first path is moved out and its slot erased, so the list carried by the callback is one
    // shorter each round and the recursion ends at the empty list.
    const std::string path = std::move(images.paths.front());
    images.paths.erase(images.paths.begin());
    util::log::info("loadImage  " + path);
    // The cache reports a picture that fails, with its path.
    engine::TextureCache::getInstance().addImageAsync(
        path, [path, rest = std::move(images), progress](const engine::TexturePtr&) {
            progress(path, false);
            loadImageAsync(rest, progress);
        });
}

void loadImageAsync(ImageList images, std::function<void()> done) {
    loadImageAsync(std::move(images), [done = std::move(done)](std::string_view, bool last) {
        if (last) done();
    });
}

void removeTextureAndSpriteFrames(const ImageList& images) {
    for (const std::string& path : images.paths) {
        // The sheet is looked for beside the picture under the same name: a/b.png gives a/b.plist.
        const std::string sheet = std::filesystem::path(path).replace_extension(".plist");
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
        engine::TextureCache::getInstance().removeTextureForKey(path);
    }
}

}  // namespace resource::manager
