#include "features/battle/command/BattleStep.h"

namespace battle {

void BattleStep::execute(const Params& params) {
    content = params;
    attempt([this] { run(); });
}

void BattleStep::failWith(std::string message) {
    fail(content.set(PN_ERROR_MSG, std::move(message)));
}

std::function<void()> BattleStep::later(std::function<void()> rest) {
    return retained([this, rest = std::move(rest)] { attempt(rest); });
}

void BattleStep::attempt(const std::function<void()>& work) {
    const auto alive = shared_from_this();
    try {
        work();
    } catch (const std::exception& fault) {
        util::log::error("a battle step failed:", fault.what());
        failWith(fault.what());
    }
}

}  // namespace battle
