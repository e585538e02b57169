// The stand-in for the login, game and update servers, and the controls that journeys have over it.
// See docs/standin.md.
#pragma once

#include <memory>

#include "native/Network.h"
#include "standin/Script.h"
#include "standin/World.h"

namespace standin {

/// For one thread: every rule runs inside `poll` or one of the controls. An `account` is the name
/// of a scenario; left empty, it means the one that logged in last. A control that cannot be
/// carried out (an unknown account, nobody online) throws `std::runtime_error`.
class Server {
public:
    /// Listens on loopback at once.
    explicit Server(Options options = {});
    ~Server();

    std::string loginUrl() const;
    std::string manifestUrl() const;
    std::uint16_t gamePort() const;
    const Identity& identity(const std::string& account);

    /// Handles what has arrived and runs the timers that are due. Tells whether there was any.
    bool poll();
    /// Sleeps until there may be something to poll.
    void wait(std::chrono::milliseconds limit);

    /// Nothing is left to poll, and nothing is under way on a socket to or from `client`.
    /// HTTP is at rest when the client has no more requests open than `heldHttpRequests`.
    bool isIdle(const nxq::Network& client) const;
    /// Those that are delayed or withheld, and that the client has not given up.
    std::size_t heldHttpRequests() const;

    /// Every request so far, in the order of arrival.
    const std::vector<Received>& received() const { return _script.received; }
    /// A line for each request and each game message sent, to show when a journey fails.
    const std::vector<std::string>& transcript() const { return _script.transcript; }
    /// Drops the requests and the transcript so far, for a long run whose memory is measured.
    void forgetHistory();
    /// Breaches of the protocol and handlers that threw. A journey should fail on any.
    const std::vector<std::string>& faults() const { return _script.faults; }
    /// What the latest captcha picture shows.
    const std::string& captchaText() const;

    /// Each call is for one further request of the command (see `Received::command`).
    void treat(const std::string& command, Treatment treatment);
    void answer(const std::string& command, Value reply) { treat(command, {.answer = reply}); }
    void delay(const std::string& command, Millis time) { treat(command, {.delay = time}); }
    void withhold(const std::string& command) { treat(command, {.withhold = true}); }
    /// Forgets the treatments that no request has taken yet.
    void untreat() { _script.treatments.clear(); }

    void push(const std::string& command, Value fields, const std::string& account = {});
    /// Until the handle is released, pushes `command` with what `fields` makes every `period` to
    /// whoever logged in last while they are online: a server that talks on while it keeps a reply
    /// back, so that the client never finds its connection silent.
    [[nodiscard]] Timer chatter(Millis period, std::string command, std::function<Value()> fields);
    /// While muted the game server logs requests, but handles none and sends nothing.
    void mute(bool on = true) { _script.mute = on; }
    /// Hands each game message to `bender` before it goes out; null ends that.
    void bend(std::function<void(const std::string& command, Value& fields)> bender) {
        _script.bend = std::move(bender);
    }
    /// Closes every game connection.
    void drop();
    /// As if the account had logged in elsewhere. Its socket stays open.
    void kickOut(const std::string& account = {});

    /// Merges `changes` into an account's entry of "scenarios/FEATURE.json". Throws once the
    /// feature has read that entry.
    void patch(const std::string& account, const std::string& feature, const Value& changes);

    LoginConditions& login() { return _script.login; }
    UpdateConditions& update() { return _script.update; }
    World& world() { return _world; }

private:
    struct Services;

    bool runTimers();
    Account& onlineAccount(const std::string& account);

    Script _script;
    World _world;
    std::unique_ptr<Services> _services;
};

}  // namespace standin
