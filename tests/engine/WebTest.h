// A fixture with a web server on a loopback port.
#pragma once

#include <thread>

#include <httplib.h>

#include "engine/net/Http.h"
#include "tests/support/EngineTest.h"

class WebTest : public EngineTest {
protected:
    ~WebTest() override {
        engine::Context::reset<engine::Http>();  // The server waits for open connections.
        server.stop();
    }

    /// Call it once the handlers are set.
    void listen() {
        _port = server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { server.listen_after_bind(); });
        pollUntil([this] { return server.is_running(); });
    }

    std::string url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _port, path);
    }

    /// Leaves the engine's clock standing.
    static void pollUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("it never came");
            if (!engine::Director::getInstance().poll()) std::this_thread::sleep_for(200us);
        }
    }

    httplib::Server server;

private:
    int _port = 0;
    std::jthread _thread;
};
