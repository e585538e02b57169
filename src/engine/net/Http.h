// HTTP requests that run beside the frame loop and complete on it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Files.h"

namespace engine {

enum class HttpMethod { GET, POST };

struct HttpRequest {
    HttpMethod method = HttpMethod::GET;
    /// http or https. Its path is sent as it stands.
    std::string url;
    /// Sent with POST, as a form.
    std::string body;
    /// For the whole request, on the engine's clock.
    Seconds timeout = 60s;
    /// A longer response fails.
    std::size_t maxBytes = 8 << 20;
    /// Hears how many bytes of the response have arrived.
    std::function<void(std::size_t received)> onProgress;
};

struct HttpResponse {
    /// 0 when no whole response arrived; the body is then empty and `error` says why.
    int status = 0;
    std::string body;
    std::string error;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Its library loads on a worker from its making, or from `preloadLibrary`, and costs the first
/// request only what is left.
class Http : public Singleton<Http> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    /// Starts loading the library before there is a need to make this.
    static void preloadLibrary();

    /// Calls back exactly once, whatever the outcome, and never from inside this call.
    void send(HttpRequest request, Callback callback);

    /// From now on requests keep and send cookies, stored in a file that only its owner may read.
    void enableCookies(Path file);

    /// Requests whose callback has not run yet.
    std::size_t inFlight() const;

    void shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
