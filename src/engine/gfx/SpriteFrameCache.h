// The named frames of the packed sheets. A frame's sheet is loaded when the frame is asked for.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/Context.h"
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

private:
    struct Entry {
        SpriteFrame frame;
        Path sheet;
    };

    SpriteFrame findOrLoad(std::string_view name);
    void refreshIndex();

    std::map<std::string, Entry, std::less<>> _frames;
    std::set<Path> _sheets;
    /// From a frame's name to its sheet's.
    std::map<std::string, std::string, std::less<>> _index;
    std::optional<Path> _indexFile;
};

}  // namespace engine
