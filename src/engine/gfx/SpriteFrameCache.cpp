/*
 * Finds frames by name and loads the sheet that holds one when it is asked for. A lookup tries the
 * loaded frames, then an index file that maps frame names to sheets, and getImage last tries the
 * name as a picture file. Each frame entry holds an iterator into the sheet map, so a sheet's
 * entries must go before the sheet does. A scheduled trim drops sheets whose textures stay idle,
 * but only ones that the index can bring back.
 */
#include "engine/gfx/SpriteFrameCache.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/Errors.h"
#include "engine/Scheduler.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

constexpr std::string_view INDEX_FILE = "res/frames.index";

Rect readRect(pugi::xml_node element) {
    const auto number = [&](const char* name) { return element.attribute(name).as_float(); };
    return {number("x"), number("y"), number("w"), number("h")};
}

Insets readInsets(pugi::xml_node element) {
    Insets insets;
    // The order is left, top, right, bottom, parted by spaces; without the attribute the insets
    // keep their defaults.
    if (const auto text = element.attribute("insets")) {
        std::istringstream(text.value()) >> insets.left >> insets.top >> insets.right >>
            insets.bottom;
    }
    return insets;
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
    // The picture loads before anything is stored, so a failure leaves no half-added sheet.
    TexturePtr texture =
        TextureCache::getInstance().addImage(Path(sheet).replace_extension(".png").native());
    if (!texture) return false;

    const auto frames = document.child("sheet").children("frame");
    // The first frame answers for the whole sheet; a sheet without frames counts as not indexed,
    // so trim keeps it.
    const bool indexed = frames.begin() != frames.end() &&
                         isIndexed(frames.begin()->attribute("name").value(), *file);
    const auto loaded = _sheets.emplace(*file, Sheet{std::move(texture), indexed, {}}).first;
    for (const pugi::xml_node element : frames) {
        // A name that another sheet already gave is taken over, and removing that older sheet then
        // leaves it alone.
        _frames[element.attribute("name").value()] = {readRect(element), readInsets(element),
                                                      loaded};
    }
    if (!_trimmer) {
        _trimmer = Scheduler::scoped(Scheduler::getInstance().schedule([this] { trim(); }, 0s));
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheet) {
    const auto file = Files::getInstance().resolve(sheet);
    const auto found = file ? _sheets.find(*file) : _sheets.end();
    if (found != _sheets.end()) remove(found);
}

void SpriteFrameCache::removeAllSpriteFrames() {
    _frames.clear();
    _sheets.clear();
    // Forgetting the path makes the next lookup that misses read the index again.
    _indexFile.reset();
    _index.clear();
}

void SpriteFrameCache::trim() {
    const auto now = Clock::getInstance().now();
    for (auto sheet = _sheets.begin(); sheet != _sheets.end();) {
        // Taken first, because remove erases the current sheet.
        const auto next = std::next(sheet);
        auto& [texture, indexed, idleSince] = sheet->second;
        // Held by this and the texture cache alone.
        if (!indexed || texture.use_count() > 2) {
            idleSince.reset();
        } else if (!idleSince) {
            // The first idle pass only notes the time; a later one removes the sheet if no pass
            // between them saw it in use.
            idleSince = now;
        } else if (now - *idleSince >= TextureCache::IDLE_TIME) {
            remove(sheet);
        }
        sheet = next;
    }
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
        // The result is not needed, since the search below decides: a sheet may load and still
        // lack the frame.
        if (const auto row = _index.find(name); row != _index.end()) addSpriteFrames(row->second);
    }
    const auto found = _frames.find(name);
    if (found == _frames.end()) return {};
    const Entry& entry = found->second;
    return {entry.sheet->second.texture, entry.rect, entry.insets};
}

void SpriteFrameCache::refreshIndex() {
    // An update brings its own index along a new search path.
    const auto file = Files::getInstance().resolve(INDEX_FILE);
    // Only a changed path causes a reread. Without an index file both sides are empty and the map
    // stays empty.
    if (file == _indexFile) return;
    _indexFile = file;
    _index.clear();
    if (!file) return;

    // Each row is a frame's name, a tab and its sheet's name; for a repeated frame the last row
    // counts.
    std::istringstream rows(readFile(*file).value_or(""));
    std::string frame;
    std::string sheet;
    while (std::getline(rows, frame, '\t') && std::getline(rows, sheet)) _index[frame] = sheet;
}

bool SpriteFrameCache::isIndexed(const std::string& frame, const Path& sheet) {
    refreshIndex();
    const auto row = _index.find(frame);
    // Resolved paths are compared, so a file that the index's sheet name does not lead to is not
    // counted as indexed.
    return row != _index.end() && Files::getInstance().resolve(row->second) == sheet;
}

void SpriteFrameCache::remove(Sheets::const_iterator sheet) {
    std::erase_if(_frames, [&](const auto& entry) { return entry.second.sheet == sheet; });
    _sheets.erase(sheet);
}

}  // namespace engine
