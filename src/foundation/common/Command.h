// A unit of work that may take time and reports its end by an event.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/common/MyEventDispatcher.h"

class Command;

class CommandEvent : public MyEvent {
public:
    static constexpr EventName<CommandEvent> SUCCEED{"onCommandSucceed"};
    static constexpr EventName<CommandEvent> FAILED{"onCommandFailed"};
    static constexpr EventName<CommandEvent> CANCELED{"onCommandCanceled"};

    CommandEvent(std::string_view name, Command& command, std::optional<Params> params)
        : MyEvent(name, std::move(params)), _command(command) {}

    Command& getCommand() const { return _command; }

private:
    Command& _command;
};

/// A waiting command is owned by the callback that it waits for, and in turn owns the macro that
/// runs it. So it hands out only `succeedLater` and `retained` callbacks, never a bare `this`, and
/// a run whose scene has gone frees itself.
class Command : public MyEventDispatcher, public std::enable_shared_from_this<Command> {
public:
    virtual void execute(const Params& /*params*/) {}

    /// Only tells the listeners: the work goes on.
    virtual void cancel();
    virtual void succeed(const Params& params);
    virtual void fail(const Params& params);

protected:
    /// A callback that keeps this command alive, and so may capture `this`.
    template <class Callback>
    auto retained(Callback callback) {
        return std::bind_front(
            [](const auto& /*self*/, auto& call, auto&&... args) -> decltype(call(args...)) {
                return call(args...);
            },
            shared_from_this(), std::move(callback));
    }

    std::function<void()> succeedLater(const Params& params);

private:
    void report(EventName<CommandEvent> name, std::optional<Params> params);
};

/// Starts a new command. `onEnd` hears its first success or failure, perhaps before this returns.
void runCommand(const std::shared_ptr<Command>& command, const Params& params,
                std::function<void(const CommandEvent&)> onEnd = nullptr);

template <std::derived_from<Command> T>
void runCommand(const Params& params, std::function<void(const CommandEvent&)> onEnd = nullptr) {
    runCommand(std::make_shared<T>(), params, std::move(onEnd));
}
