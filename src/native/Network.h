// The event loop behind all sockets. Nothing blocks, and no handler runs outside `pollOne`.
#pragma once

#include <chrono>
#include <initializer_list>
#include <memory>

namespace nxq {

struct EventLoop;

/// For one thread. Sockets and listeners may outlive it; they then hear nothing more.
class Network {
public:
    Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    /// Delivers at most one event, and tells whether it did.
    bool pollOne();

    /// For a program without a frame loop: sleeps until there may be something to poll.
    void wait(std::chrono::milliseconds limit);
    /// Ends a `wait`. The one call that another thread may make.
    void wake();

    /// True when nothing is under way among these networks: every connect has finished, every byte
    /// written has been read, every close has been noticed and every event delivered. Polling them
    /// all gets there without sleeping, provided that they hold both ends of each connection.
    static bool settled(std::initializer_list<const Network*> networks);

private:
    friend class Listener;
    friend class Socket;

    std::shared_ptr<EventLoop> _loop;
};

}  // namespace nxq
