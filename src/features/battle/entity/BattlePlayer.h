// One player of a battle, with his fighters.
#pragma once

#include <memory>
#include <vector>

#include "features/battle/entity/BattleFighter.h"

namespace battle {

class BattlePlayer {
public:
    using Fighters = std::vector<std::unique_ptr<BattleFighter>>;

    BattlePlayer(const PlayerInfo& info, const Params& content) : _info(info), _content(content) {}

    const PlayerInfo& playerInfo() const { return _info; }
    const Fighters& fighterList() const { return _fighters; }
    /// Null for an id that he lacks.
    BattleFighter* getFighterById(int id) const;

    BattleFighter& registerFighter(std::unique_ptr<BattleFighter> fighter) {
        return *_fighters.emplace_back(std::move(fighter));
    }
    void removeFighter(const BattleFighter& fighter);

    /// A player has no place of his own on the screen, so his fighters only hop where they stand.
    void shiftTo(int x, int y, const Callback<>& onEnd);
    /// He leaves the battle. His fighters faded one by one as they fell, so nothing more shows.
    void fadeOut() const {}

private:
    const PlayerInfo& _info;
    Params _content;
    Fighters _fighters;
};

}  // namespace battle
