/*
 * Looks up and drops a player's fighters, and makes the living ones hop when he is shifted.
 */
#include "features/battle/entity/BattlePlayer.h"

#include "features/battle/entity/BattleContainer.h"
#include "features/battle/util/BattleContentUtil.h"

namespace battle {
namespace {

/// Longer than the hop, so that the next tick finds everyone in place.
constexpr engine::Seconds SHIFT_TIME = 0.5s;

}  // namespace

BattleFighter* BattlePlayer::getFighterById(int id) const {
    const auto found =
        std::ranges::find(_fighters, id, [](const auto& fighter) { return fighter->info().id(); });
    return found == _fighters.end() ? nullptr : found->get();
}

// Destroys the fighter, which the list owns, so the reference passed in dangles afterwards.
void BattlePlayer::removeFighter(const BattleFighter& fighter) {
    std::erase_if(_fighters, [&](const auto& each) { return each.get() == &fighter; });
}

void BattlePlayer::shiftTo(int /*x*/, int /*y*/, const Callback<>& onEnd) {
    using namespace engine::action;
    const auto hop = sequence(moveBy(0.15s, {0, 36}), moveBy(0.15s, {0, -36}));
    for (const auto& fighter : _fighters) {
        if (fighter->curHp() > 0) fighter->avatar().runAction(hop);
    }
    // The wait runs on the layer, so it does not depend on anyone being alive to hop. The hop
    // takes 0.15 + 0.15 = 0.3 s, which leaves 0.2 s to spare.
    BattleContentUtil::needContentProperty(_content, BattleContentUtil::PN_CONTAINER)
        .fighterLayer()
        .runAction(sequence(delay(SHIFT_TIME), call(onEnd)));
}

}  // namespace battle
