/*
 * Drives a macro from group to group. execute copies the table into a queue, and
 * executeNextCommand takes one group off it and starts its members. Each report is merged into
 * _content; the success that brings _semaphore to 0 starts the next group with that content, and
 * an empty queue ends in succeed. A failure or a cancel cancels the members still running and sets
 * the count to 0.
 */
#include "foundation/common/MacroCommand.h"

#include <algorithm>
#include <stdexcept>

void MacroCommand::execute(const Params& params) {
    if (_semaphore > 0) return;
    _executeCommands.assign(_subCommands.begin(), _subCommands.end());
    executeNextCommand(params);
}

void MacroCommand::cancel() {
    const auto alive = shared_from_this();
    cancelMembers();
    _semaphore = 0;
    Command::cancel();
}

void MacroCommand::succeed(const Params& params) {
    // Reset before the base call, so that an execute made from within it is not ignored.
    _semaphore = 0;
    Command::succeed(params);
}

void MacroCommand::fail(const Params& params) {
    _semaphore = 0;
    Command::fail(params);
}

void MacroCommand::addParallelSubCommand(Group members) {
    _subCommands.push_back(std::move(members));
}

void MacroCommand::insertParallelSubCommand(Group members, const Group& before) {
    const int index = getSubCommandIndex(before);
    if (index < 0) throw std::invalid_argument("Can't locate insertBefore");
    // The index counts from 1: for the second group it is 2, and the new group goes in at begin()
    // + 1.
    _subCommands.insert(_subCommands.begin() + index - 1, std::move(members));
}

int MacroCommand::getSubCommandIndex(const Group& members) const {
    const auto found = std::ranges::find(_subCommands, members);
    return found == _subCommands.end() ? -1 : static_cast<int>(found - _subCommands.begin()) + 1;
}

// By value, because `params` may be `_content`, which is replaced here.
void MacroCommand::executeNextCommand(Params params) {
    const auto alive = shared_from_this();
    if (_executeCommands.empty()) return succeed(params);

    const Group members = std::move(_executeCommands.front());
    _executeCommands.pop_front();
    _executingList.clear();
    // Counts the whole group before a member starts: of two, one that succeeds inside its own
    // execute leaves 1, and the next group still waits for the other.
    _semaphore = static_cast<int>(members.size());
    // A separate table, so that reports do not show up in the params the members were given.
    _content = params.copy();
    for (const CommandClass& member : members) start(member, params);
}

void MacroCommand::start(const CommandClass& member, const Params& params) {
    const auto command = member.create();
    const auto listen = [&](auto name, auto method) {
        return command->addEventListener(name, retained(std::bind_front(method, this)));
    };
    // Listed before it runs, since a member may report from within execute.
    _executingList.push_back({command,
                              listen(CommandEvent::SUCCEED, &MacroCommand::onMemberSucceed),
                              listen(CommandEvent::FAILED, &MacroCommand::onMemberFailed)});
    command->execute(params);
}

void MacroCommand::onMemberSucceed(const CommandEvent& event) {
    collect(event);
    if (--_semaphore == 0) executeNextCommand(_content);
}

void MacroCommand::onMemberFailed(const CommandEvent& event) {
    // Takes the failed member off the list first, so that it is not cancelled as well.
    collect(event);
    cancelMembers();
    fail(_content);
}

void MacroCommand::collect(const CommandEvent& event) {
    std::erase_if(_executingList, [&](const Running& member) {
        return member.command.lock().get() == &event.getCommand();
    });
    _content.merge(*event.getParams());
}

void MacroCommand::cancelMembers() {
    // A member may answer its cancel with a report, which changes the list.
    std::vector<std::shared_ptr<Command>> members;
    for (const Running& member : _executingList) {
        if (auto command = member.command.lock()) members.push_back(std::move(command));
    }
    for (const auto& member : members) member->cancel();
}
