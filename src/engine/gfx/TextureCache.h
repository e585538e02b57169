// Loads picture files once. Two names of one file share a texture. Pictures that nothing shows are
// kept a while, so that a screen that opens again finds them, and within a budget.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Subscription.h"
#include "engine/gfx/Texture.h"

namespace engine {

class TextureCache : public Singleton<TextureCache> {
public:
    using Callback = std::function<void(const TexturePtr&)>;

    /// Of the pictures that have been shown and that nothing shows now, those unshown longest go
    /// beyond this many bytes, once they have been unshown for `IDLE_TIME`. One loaded ahead of
    /// its first showing stays until its owner removes it.
    static constexpr std::size_t IDLE_BYTES = 4 << 20;
    static constexpr std::chrono::nanoseconds IDLE_TIME = 1s;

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
    /// Lets go of the idle pictures beyond the budget. A timer calls it each frame.
    void trim();

    /// Whether a request has not been answered yet.
    bool isDecoding() const { return !_requests.empty(); }
    /// Blocks until the director's next poll can answer every request made so far.
    void waitForDecoding() const;

    void shutdown();

private:
    struct Entry {
        TexturePtr texture;
        /// On the clock, from when the cache was seen to be its only holder.
        std::optional<std::chrono::nanoseconds> idleSince;
    };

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
    /// The timer begins with the first picture.
    void watchFrames();

    using Textures = std::map<Path, Entry>;

    Textures _textures;
    /// The trim's, kept from frame to frame.
    std::vector<Textures::iterator> _idle;
    std::deque<Request> _requests;
    Subscription _poller;
    Subscription _trimmer;
};

}  // namespace engine
