#include "engine/gfx/SpriteFrameCache.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/Errors.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

constexpr std::string_view INDEX_FILE = "res/frames.index";

SpriteFrame readFrame(pugi::xml_node element, TexturePtr texture) {
    const auto number = [&](const char* name) { return element.attribute(name).as_float(); };
    Insets insets;
    if (const auto text = element.attribute("insets")) {
        std::istringstream(text.value()) >> insets.left >> insets.top >> insets.right >>
            insets.bottom;
    }
    return {std::move(texture), {number("x"), number("y"), number("w"), number("h")}, insets};
}

}  // namespace

bool SpriteFrameCache::addSpriteFrames(std::string_view sheet) {
    const auto file = Files::getInstance().resolve(sheet);
    if (file && _sheets.contains(*file)) return true;

    pugi::xml_document document;
    if (!file || !document.load_file(file->c_str()) || !document.child("sheet")) {
        reportError(fmt::format("{} sheet {}", file ? "damaged" : "missing", sheet));
        return false;
    }
    const TexturePtr texture =
        TextureCache::getInstance().addImage(Path(sheet).replace_extension(".png").native());
    if (!texture) return false;

    for (const pugi::xml_node element : document.child("sheet").children("frame")) {
        _frames[element.attribute("name").value()] = {readFrame(element, texture), *file};
    }
    _sheets.insert(*file);
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheet) {
    const auto file = Files::getInstance().resolve(sheet);
    if (!file || _sheets.erase(*file) == 0) return;
    std::erase_if(_frames, [&](const auto& entry) { return entry.second.sheet == *file; });
}

void SpriteFrameCache::removeAllSpriteFrames() {
    _frames.clear();
    _sheets.clear();
    _indexFile.reset();
    _index.clear();
}

bool SpriteFrameCache::isSheetLoaded(std::string_view sheet) const {
    const auto file = Files::getInstance().resolve(sheet);
    return file && _sheets.contains(*file);
}

SpriteFrame SpriteFrameCache::getSpriteFrame(std::string_view name) {
    SpriteFrame frame = findOrLoad(name);
    if (!frame) reportError(fmt::format("missing frame {}", name));
    return frame;
}

SpriteFrame SpriteFrameCache::getImage(std::string_view name) {
    if (SpriteFrame frame = findOrLoad(name)) return frame;
    return SpriteFrame::of(TextureCache::getInstance().addImage(name));
}

SpriteFrame SpriteFrameCache::findOrLoad(std::string_view name) {
    if (!_frames.contains(name)) {
        refreshIndex();
        if (const auto row = _index.find(name); row != _index.end()) addSpriteFrames(row->second);
    }
    const auto found = _frames.find(name);
    return found == _frames.end() ? SpriteFrame{} : found->second.frame;
}

void SpriteFrameCache::refreshIndex() {
    // An update brings its own index along a new search path.
    const auto file = Files::getInstance().resolve(INDEX_FILE);
    if (file == _indexFile) return;
    _indexFile = file;
    _index.clear();
    if (!file) return;

    std::istringstream rows(readFile(*file).value_or(""));
    std::string frame;
    std::string sheet;
    while (std::getline(rows, frame, '\t') && std::getline(rows, sheet)) _index[frame] = sheet;
}

}  // namespace engine
