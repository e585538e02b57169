// Loads picture files once. Two names of one file share a texture.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <string>

#include "engine/Context.h"
#include "engine/Subscription.h"
#include "engine/gfx/Texture.h"

namespace engine {

class TextureCache : public Singleton<TextureCache> {
public:
    using Callback = std::function<void(const TexturePtr&)>;

    /// Null, and reported, when the file is missing or damaged.
    TexturePtr addImage(std::string_view name);
    /// Decodes off the main thread. Callbacks come from the frame loop in the order of the
    /// requests, never from inside this call, and with null after a failure.
    void addImageAsync(std::string_view name, Callback callback);

    /// Null unless the picture is cached.
    TexturePtr getTextureForKey(std::string_view name) const;
    /// Harmless when the picture is absent or in use: what shows it keeps it.
    void removeTextureForKey(std::string_view name);
    /// Those that no sprite or sheet holds.
    void removeUnusedTextures();
    void removeAllTextures() { _textures.clear(); }

    /// Whether a request has not been answered yet.
    bool isDecoding() const { return !_requests.empty(); }
    /// Blocks until the director's next poll can answer every request made so far.
    void waitForDecoding() const;

    void shutdown();

private:
    struct Request {
        std::string name;
        std::optional<Path> file;
        /// Set when there is nothing to decode.
        TexturePtr texture;
        std::future<std::optional<Image>> decoded;
        Callback callback;
    };

    TexturePtr find(const std::optional<Path>& file) const;
    TexturePtr store(std::string_view name, const std::optional<Path>& file,
                     std::optional<Image> image);
    bool answerNext();

    std::map<Path, TexturePtr> _textures;
    std::deque<Request> _requests;
    Subscription _poller;
};

}  // namespace engine
