// The base of the steps of which a battle and its attacks are made.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "features/battle/util/BattleContentUtil.h"
#include "foundation/common/Command.h"
#include "foundation/util/log.h"

namespace battle {

/// As it stands, it only marks a place in a macro. A step that throws logs it and fails, so that
/// nothing is left waiting for it.
class BattleStep : public Command {
public:
    void execute(const Params& params) final;

protected:
    virtual void run() { finish(); }

    void finish() { succeed(content); }
    void failWith(std::string message);
    /// The rest of the step as a callback. It keeps the step alive, so `rest` may capture `this`.
    std::function<void()> later(std::function<void()> rest);
    std::function<void()> finishLater() { return succeedLater(content); }

    BattleBase& battle() const;
    BattleContainer& container() const;
    BattleCache& cache() const;

    Params content;

private:
    void attempt(const std::function<void()>& work);
};

template <std::size_t SIZE>
struct CommandName {
    constexpr CommandName(const char (&literal)[SIZE]) { std::ranges::copy(literal, text.begin()); }

    std::array<char, SIZE> text{};
};

/// A step or macro that writes its name to the log when it is made.
template <CommandName NAME, class Base = BattleStep>
struct Named : Base {
    Named() { util::log::info(NAME.text.data()); }
};

}  // namespace battle
