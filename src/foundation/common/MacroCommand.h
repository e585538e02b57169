// Runs groups of commands in order, the members of a group side by side, and hands what they
// report on to the next group. A macro is declared as its table of groups:
//
//     using HealCommand = Macro<ShowSkill, Parallel<Cast, Glow>, ApplyHeal>;
#pragma once

#include <deque>
#include <memory>
#include <typeindex>
#include <vector>

#include "foundation/common/Command.h"

class MacroCommand : public Command {
public:
    struct CommandClass {
        std::type_index type;
        std::shared_ptr<Command> (*create)();

        bool operator==(const CommandClass& other) const { return type == other.type; }
    };
    using Group = std::vector<CommandClass>;

    template <class... Members>
    static Group group() {
        return {{typeid(Members), &make<Members>}...};
    }

    /// Ignored while a group is running.
    void execute(const Params& params) override;
    void cancel() override;
    void succeed(const Params& params) override;
    void fail(const Params& params) override;

    template <class Member>
    void addSubCommand() {
        addParallelSubCommand(group<Member>());
    }
    void addParallelSubCommand(Group members);

    /// Inserts in front of the first group equal to `before`, and throws when there is none.
    template <class Member>
    void insertCommand(const Group& before) {
        insertParallelSubCommand(group<Member>(), before);
    }
    void insertParallelSubCommand(Group members, const Group& before);

    /// Counts from 1; -1 when there is no such group.
    int getSubCommandIndex(const Group& members) const;

private:
    struct Running {
        std::weak_ptr<Command> command;
        engine::Subscription onSucceed;
        engine::Subscription onFailed;
    };

    template <class Member>
    static std::shared_ptr<Command> make() {
        return std::make_shared<Member>();
    }

    void executeNextCommand(Params params);
    void start(const CommandClass& member, const Params& params);
    void onMemberSucceed(const CommandEvent& event);
    void onMemberFailed(const CommandEvent& event);
    void collect(const CommandEvent& event);
    void cancelMembers();

    std::vector<Group> _subCommands;
    std::deque<Group> _executeCommands;
    std::vector<Running> _executingList;
    /// Falls below 0 when members succeed after the macro has ended.
    int _semaphore = 0;
    Params _content;
};

/// In a `Macro`, a group of members that run side by side.
template <class... Members>
struct Parallel {};

template <class... Groups>
class Macro : public MacroCommand {
public:
    Macro() { initializeMacroCommand(); }

private:
    void initializeMacroCommand() { (add(std::type_identity<Groups>()), ...); }

    template <class Member>
    void add(std::type_identity<Member>) {
        addSubCommand<Member>();
    }

    template <class... Members>
    void add(std::type_identity<Parallel<Members...>>) {
        addParallelSubCommand(group<Members...>());
    }
};
