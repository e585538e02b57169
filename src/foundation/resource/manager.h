// Loads a screen's pictures ahead of time, and lets them go again.
#pragma once

#include <functional>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace resource::manager {

/// The paths of some pictures, from any list of texts.
struct ImageList {
    ImageList() = default;
    ImageList(std::initializer_list<std::string> list) : paths(list) {}
    ImageList(const std::ranges::range auto& list) : paths(std::begin(list), std::end(list)) {}

    std::vector<std::string> paths;
};

using Progress = std::function<void(std::string_view path, bool done)>;

/// Loads one picture after the other. Reports each by its path, also one that failed, and then the
/// end with an empty path. An empty list ends before the call returns.
void loadImageAsync(ImageList images, Progress progress);

/// For the callers that only wait for the end.
void loadImageAsync(ImageList images, std::function<void()> done);

/// Only a hint: sprites keep their textures, and a frame that is asked for comes back.
void removeTextureAndSpriteFrames(const ImageList& images);

}  // namespace resource::manager
