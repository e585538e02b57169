// Makes HTTP requests with a time-out. They outlive the client, and always call back once.
#pragma once

#include <string>
#include <utility>

#include "engine/net/Http.h"

class HttpClient {
public:
    using Done = engine::Http::Callback;

    // The limit is fixed for the client's life, so a request that needs another one needs another
    // client.
    explicit HttpClient(engine::Seconds timeout = 60s) : _timeout(timeout) {}

    void get(std::string url, Done done) const { get(std::move(url), "", std::move(done)); }

    // The body is passed on separately and never joined to the URL, so query parameters must
    // already be in url.
    void get(std::string url, std::string body, Done done) const {
        request(engine::HttpMethod::GET, std::move(url), std::move(body), std::move(done));
    }

    void post(std::string url, std::string body, Done done) const {
        request(engine::HttpMethod::POST, std::move(url), std::move(body), std::move(done));
    }

    void request(engine::HttpMethod method, std::string url, std::string body, Done done) const {
        // The time-out is copied into the request, which keeps no reference to this client.
        engine::Http::getInstance().send(
            {.method = method, .url = std::move(url), .body = std::move(body), .timeout = _timeout},
            std::move(done));
    }

private:
    engine::Seconds _timeout;
};
