/*
 * Maps each resolved file to one texture, and loads what is absent. addImage probes the size and
 * returns a texture whose pixels may still be decoding, while addImageAsync queues a request that
 * the poller answers through answerNext once its future is ready. Both begin by looking in the
 * map, and store settles a finished image into it. The first picture cached starts a timer that
 * runs trim, which tells idle pictures by the reference count of their pointers.
 */
#include "engine/gfx/TextureCache.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Director.h"
#include "engine/Errors.h"
#include "engine/Scheduler.h"
#include "engine/Workers.h"

namespace engine {
namespace {

std::optional<Image> decodeOnWorker(const std::string& bytes) {
    auto image = Image::decode(bytes);
    SDL_TLSCleanup();  // SDL frees a thread's error text by itself only on threads of its own.
    return image;
}

std::optional<Image> loadOnWorker(const Path& file) {
    const auto bytes = readFile(file);
    return bytes ? decodeOnWorker(*bytes) : std::nullopt;
}

}  // namespace

TexturePtr TextureCache::addImage(std::string_view name) {
    const auto file = Files::getInstance().resolve(name);
    if (TexturePtr texture = find(file)) return texture;
    auto bytes = file ? readFile(*file) : std::nullopt;
    // A whole file is decoded on a worker while the nodes that show it are made, and side by side
    // with the other pictures of a screen; any other is decoded here, so that it fails here.
    const auto size = bytes ? Image::probe(*bytes) : std::nullopt;
    // Without a readable size no texture can be promised, so the outcome is settled now, and store
    // reports a missing or damaged file.
    if (!size) return store(name, file, bytes ? Image::decode(*bytes) : std::nullopt);
    Texture::Pending pixels{
        Workers::getInstance().run([bytes = std::move(*bytes)] { return decodeOnWorker(bytes); }),
        std::string(name)};
    watchFrames();
    return _textures[*file].texture =
               std::make_shared<Texture>(size->first, size->second, std::move(pixels));
}

void TextureCache::addImageAsync(std::string_view name, Callback callback) {
    if (!_poller) _poller = Director::getInstance().addPoller([this] { return answerNext(); });

    const auto file = Files::getInstance().resolve(name);
    // A cached texture is held by the request itself, so it outlives a removal from the cache
    // before the callback runs.
    Request request{std::string(name), file, find(file), {}, std::move(callback)};
    if (file && !request.texture) {
        request.decoded = Workers::getInstance().run([file = *file] { return loadOnWorker(file); });
    }
    _requests.push_back(std::move(request));
}

TexturePtr TextureCache::getTextureForKey(std::string_view name) const {
    return find(Files::getInstance().resolve(name));
}

void TextureCache::removeTextureForKey(std::string_view name) {
    if (const auto file = Files::getInstance().resolve(name)) _textures.erase(*file);
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the map's own pointer; a queued request that found its texture counts as a
    // holder too.
    std::erase_if(_textures,
                  [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

void TextureCache::trim() {
    const auto now = Clock::getInstance().now();
    _idle.clear();
    std::size_t idleBytes = 0;
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
        auto& [texture, idleSince] = entry->second;
        // A picture held elsewhere, or loaded but not yet shown, starts its idle time afresh.
        if (texture.use_count() > 1 || !texture->isShown()) {
            idleSince.reset();
            continue;
        }
        if (!idleSince) idleSince = now;
        _idle.push_back(entry);
        idleBytes += texture->getByteSize();
    }
    if (idleBytes <= IDLE_BYTES) return;

    // Longest idle first, so the loop can stop at the first entry that is too recent: all after it
    // are no older. With three idle pictures of 2 MiB each, the 6 MiB exceed the budget of 4; the
    // oldest goes if it has been idle for a second, and the other two stay.
    std::ranges::sort(_idle, {}, [](const auto& entry) { return *entry->second.idleSince; });
    for (const auto& entry : _idle) {
        if (idleBytes <= IDLE_BYTES || now - *entry->second.idleSince < IDLE_TIME) break;
        idleBytes -= entry->second.texture->getByteSize();
        // Erasing from a map leaves the iterators to its other entries valid, so the rest of the
        // list can still be used.
        _textures.erase(entry);
    }
    _idle.clear();
}

void TextureCache::waitForDecoding() const {
    for (const Request& request : _requests) {
        // Waits without taking the result, which is left for answerNext. A request that needed no
        // decoding has no valid future.
        if (request.decoded.valid()) request.decoded.wait();
    }
}

void TextureCache::shutdown() {
    _poller.reset();
    _trimmer.reset();
    // The member is already empty when the old requests and their callbacks are destroyed.
    std::exchange(_requests, {});
}

TexturePtr TextureCache::find(const std::optional<Path>& file) const {
    const auto found = file ? _textures.find(*file) : _textures.end();
    return found == _textures.end() ? nullptr : found->second.texture;
}

TexturePtr TextureCache::store(std::string_view name, const std::optional<Path>& file,
                               std::optional<Image> image) {
    if (!file || !image) {
        reportError(fmt::format("{} picture {}", file ? "damaged" : "missing", name));
        return nullptr;
    }
    // The picture may have been loaded at once while it was being decoded.
    watchFrames();
    TexturePtr& texture = _textures[*file].texture;
    // The texture already there wins and the new pixels are dropped, so two requests for one file
    // end up with the same texture.
    if (!texture) texture = std::make_shared<Texture>(std::move(*image));
    return texture;
}

void TextureCache::watchFrames() {
    if (!_trimmer) {
        _trimmer = Scheduler::scoped(Scheduler::getInstance().schedule([this] { trim(); }, 0s));
    }
}

bool TextureCache::answerNext() {
    if (_requests.empty()) return false;
    const auto& decoded = _requests.front().decoded;
    // Looks at the front alone: a later request that is ready sooner waits its turn, which keeps
    // the answers in order.
    if (decoded.valid() && decoded.wait_for(0s) != std::future_status::ready) return false;

    // Taken off the queue before the callback runs, since that may queue further requests.
    Request request = std::move(_requests.front());
    _requests.pop_front();
    if (!request.texture) {
        auto image = request.decoded.valid() ? takeDecoded(request.decoded) : std::nullopt;
        request.texture = store(request.name, request.file, std::move(image));
    }
    if (request.callback) callSafely(request.callback, request.texture);
    return true;
}

}  // namespace engine
