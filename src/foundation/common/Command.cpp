/*
 * Turns the end of a command into an event, with all three outcomes passing through report.
 * runCommand attaches its listeners and then executes, so even an ending inside execute is heard.
 */
#include "foundation/common/Command.h"

void Command::cancel() {
    // Canceling carries no parameters, and runCommand does not listen for it.
    report(CommandEvent::CANCELED, std::nullopt);
}

void Command::succeed(const Params& params) {
    report(CommandEvent::SUCCEED, params);
}

void Command::fail(const Params& params) {
    report(CommandEvent::FAILED, params);
}

std::function<void()> Command::succeedLater(const Params& params) {
    return retained([this, params] { succeed(params); });
}

void Command::report(EventName<CommandEvent> name, std::optional<Params> params) {
    const auto alive = weak_from_this().lock();  // A listener may drop the last owner.
    dispatchEvent(CommandEvent(name, *this, std::move(params)));
}

void runCommand(const std::shared_ptr<Command>& command, const Params& params,
                std::function<void(const CommandEvent&)> onEnd) {
    const auto once =
        [pending = std::make_shared<decltype(onEnd)>(std::move(onEnd))](const CommandEvent& event) {
            // Both listeners share this slot. It is emptied before the call, so a later or nested
            // ending finds nothing to run.
            if (const auto callback = std::exchange(*pending, nullptr)) callback(event);
        };
    // Detached so that the listener outlives this function.
    command->addEventListener(CommandEvent::SUCCEED, once).detach();
    command->addEventListener(CommandEvent::FAILED, once).detach();
    command->execute(params);
}
