// The named frames of the packed sheets. A frame's sheet is loaded when the frame is asked for, and
// one that the index finds again goes once nothing has shown its frames for a while, leaving its
// picture to the texture cache.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Context.h"
#include "engine/Subscription.h"
#include "engine/gfx/Texture.h"

namespace engine {

class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    /// Loads "X.plist" with its picture "X.png", unless it is loaded. Reports a failure.
    bool addSpriteFrames(std::string_view sheet);
    /// Harmless when the sheet is absent or in use: what shows a frame keeps it.
    void removeSpriteFramesFromFile(std::string_view sheet);
    void removeAllSpriteFrames();
    bool isSheetLoaded(std::string_view sheet) const;

    /// For a name that comes from outside and may have no picture. Reports nothing.
    bool hasSpriteFrame(std::string_view name) { return findOrLoad(name).texture != nullptr; }
    /// Empty, and reported, when no sheet has it.
    SpriteFrame getSpriteFrame(std::string_view name);
    /// The frame of that name or else the picture file. Empty, and reported, when it is neither.
    SpriteFrame getImage(std::string_view name);

    /// Lets go of the sheets that the index finds again and whose frames nothing has shown for the
    /// texture cache's `IDLE_TIME`. A timer calls it each frame.
    void trim();

    void shutdown() { _trimmer.reset(); }

private:
    struct Sheet {
        TexturePtr texture;
        bool indexed = false;
        /// On the clock, from when only the caches were seen to hold its picture.
        std::optional<std::chrono::nanoseconds> idleSince;
    };
    using Sheets = std::map<Path, Sheet>;

    struct Entry {
        Rect rect;
        Insets insets;
        Sheets::const_iterator sheet;
    };

    SpriteFrame findOrLoad(std::string_view name);
    void refreshIndex();
    /// Whether the index gives that frame's sheet as this file.
    bool isIndexed(const std::string& frame, const Path& sheet);
    void remove(Sheets::const_iterator sheet);

    std::map<std::string, Entry, std::less<>> _frames;
    Sheets _sheets;
    Subscription _trimmer;
    /// From a frame's name to its sheet's.
    std::map<std::string, std::string, std::less<>> _index;
    std::optional<Path> _indexFile;
};

}  // namespace engine
