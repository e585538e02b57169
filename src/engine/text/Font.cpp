#include "engine/text/Font.h"

#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Errors.h"
#include "engine/gfx/Sdl.h"

namespace engine {
namespace {

/// The face's own units to the em, at which whole-number measures are exact.
constexpr int MEASURING_SIZE = 2048;
constexpr int PAGE_SIZE = 512;
/// Keeps a filtered glyph from picking up its neighbour.
constexpr int GUTTER = 1;

using Face = Owned<TTF_Font, TTF_CloseFont>;

struct FontSystem {
    FontSystem() { TTF_Init(); }
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;
    ~FontSystem() { TTF_Quit(); }
};

/// The font file, mapped once and read by every face. Read through a file, each glyph drawn costs
/// the face a seek and reads of its own.
class MappedFile {
public:
    explicit MappedFile(const std::optional<Path>& file) {
        const int descriptor = file ? ::open(file->c_str(), O_RDONLY | O_CLOEXEC) : -1;
        if (descriptor < 0) return;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* bytes = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ,
                                 MAP_PRIVATE, descriptor, 0);
            if (bytes != MAP_FAILED) {
                _bytes = bytes;
                _size = static_cast<std::size_t>(status.st_size);
            }
        }
        ::close(descriptor);
    }

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (_bytes) ::munmap(_bytes, _size);
    }

    /// Null when the file is missing or empty.
    SDL_RWops* open() const {
        return _bytes ? SDL_RWFromConstMem(_bytes, static_cast<int>(_size)) : nullptr;
    }

private:
    void* _bytes = nullptr;
    std::size_t _size = 0;
};

Face openFace(const MappedFile& file, int hinting) {
    SDL_RWops* bytes = file.open();
    Face face(bytes ? TTF_OpenFontRW(bytes, 1, MEASURING_SIZE) : nullptr);
    if (face) TTF_SetFontHinting(face.get(), hinting);
    return face;
}

float perEm(int measure) {
    return static_cast<float>(measure) / MEASURING_SIZE;
}

/// A texture that is filled shelf by shelf.
class Page {
public:
    bool hasRoomFor(const Image& image) const {
        return placeOf(image).y + image.height < PAGE_SIZE;
    }

    SpriteFrame add(Image image) {
        const SDL_Point place = placeOf(image);
        _pen = {place.x + image.width + GUTTER, place.y};
        _nextShelf = std::max(_nextShelf, place.y + image.height + GUTTER);

        const Vec2 origin(place.x, place.y);
        const Vec2 size(image.width, image.height);
        _texture->paste(std::move(image), place.x, place.y);
        return {_texture, {origin.x, origin.y, size.x, size.y}};
    }

private:
    SDL_Point placeOf(const Image& image) const {
        return _pen.x + image.width < PAGE_SIZE ? _pen : SDL_Point{GUTTER, _nextShelf};
    }

    TexturePtr _texture =
        std::make_shared<Texture>(Image::blank(PAGE_SIZE, PAGE_SIZE), Texture::Storage::COVERAGE);
    SDL_Point _pen{GUTTER, GUTTER};
    int _nextShelf = GUTTER;
};

/// A face keeps the glyphs that it has loaded until its size or outline changes, so each of those
/// is set only when it differs.
class SizedFace {
public:
    explicit SizedFace(Face face) : _face(std::move(face)) {}

    explicit operator bool() const { return _face != nullptr; }

    TTF_Font* at(int size, int outline) {
        if (size != _size) TTF_SetFontSize(_face.get(), size);
        if (outline != _outline) TTF_SetFontOutline(_face.get(), outline);
        _size = size;
        _outline = outline;
        return _face.get();
    }

private:
    Face _face;
    int _size = -1;
    int _outline = 0;
};

}  // namespace

struct Font::Impl {
    Glyph render(char32_t character, int size, int outline) {
        // The glyph's own measures are those without the outline.
        TTF_Font* plain = drawing.at(size, 0);
        int left = 0;
        int right = 0;
        int top = 0;
        TTF_GlyphMetrics32(plain, character, &left, &right, nullptr, &top, nullptr);
        if (left == right) return {};
        const int baseline = std::max(TTF_FontAscent(plain), top) + outline;

        TTF_Font* face = outline > 0 ? stroking.at(size, outline) : plain;
        auto image =
            toImage(Surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})));
        if (!image) return {};
        const Vec2 offset(std::min(left, 0) - outline, baseline - image->height);
        return {pageFor(*image).add(std::move(*image)), offset};
    }

    /// When the last page is full, all are forgotten; they live on for as long as labels show
    /// their glyphs.
    Page& pageFor(const Image& image) {
        if (!pages.empty() && pages.back()->hasRoomFor(image)) return *pages.back();
        if (pages.size() == Font::KEPT_PAGES) {
            glyphs.clear();
            pages.clear();
        }
        return *pages.emplace_back(std::make_unique<Page>());
    }

    FontSystem system;
    MappedFile file{Files::getInstance().resolve(FONT_FILE)};
    Face measuring = openFace(file, TTF_HINTING_NONE);
    SizedFace drawing{openFace(file, TTF_HINTING_LIGHT)};
    SizedFace stroking{openFace(file, TTF_HINTING_LIGHT)};
    std::unordered_map<char32_t, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    std::vector<std::unique_ptr<Page>> pages;
};

Font::Font() : _impl(std::make_unique<Impl>()) {
    if (!_impl->measuring) reportError(fmt::format("missing or damaged font {}", FONT_FILE));
}

Font::~Font() = default;

float Font::getLineHeight() const {
    return _impl->measuring ? perEm(TTF_FontHeight(_impl->measuring.get())) : 0;
}

float Font::getAscent() const {
    return _impl->measuring ? perEm(TTF_FontAscent(_impl->measuring.get())) : 0;
}

float Font::getAdvance(char32_t character) {
    const auto [entry, fresh] = _impl->advances.try_emplace(character);
    if (fresh && _impl->measuring) {
        int advance = 0;
        TTF_GlyphMetrics32(_impl->measuring.get(), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = perEm(advance);
    }
    return entry->second;
}

Glyph Font::getGlyph(char32_t character, int size, int outline) {
    if (!_impl->drawing) return {};
    const std::tuple key(character, size, outline);
    if (const auto found = _impl->glyphs.find(key); found != _impl->glyphs.end()) {
        return found->second;
    }
    return _impl->glyphs.emplace(key, _impl->render(character, size, outline)).first->second;
}

}  // namespace engine
