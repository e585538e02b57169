/*
 * Runs a step's work so that an exception ends the step as a failure instead of escaping. Both
 * execute and the callbacks made by later go through attempt, and the message travels in
 * `content`, which the accessors read too.
 */
#include "features/battle/command/BattleStep.h"

#include "features/battle/cache/BattleCache.h"
#include "features/battle/entity/BattleBase.h"
#include "features/battle/entity/BattleContainer.h"

namespace battle {

void BattleStep::execute(const Params& params) {
    // Stored before run, which reads its inputs from here.
    content = params;
    attempt([this] { run(); });
}

void BattleStep::failWith(std::string message) {
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_ERROR_MSG,
                                          std::move(message));
    fail(content);
}

std::function<void()> BattleStep::later(std::function<void()> rest) {
    // The callback may run after execute has returned, outside its try block, so it needs an
    // attempt of its own.
    return retained([this, rest = std::move(rest)] { attempt(rest); });
}

BattleBase& BattleStep::battle() const {
    return BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE);
}

BattleContainer& BattleStep::container() const {
    return BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_CONTAINER);
}

BattleCache& BattleStep::cache() const {
    return BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE_CACHE);
}

void BattleStep::attempt(const std::function<void()>& work) {
    // The work may end the step and drop its last other owner, yet the catch block still uses
    // `this`.
    const auto alive = shared_from_this();
    try {
        work();
    } catch (const std::exception& fault) {
        util::log::error("a battle step failed:", fault.what());
        failWith(fault.what());
    }
}

}  // namespace battle
