// The drawing order of the fighters: the lower on the screen, the further in front.
#pragma once

#include <vector>

namespace battle {

class BattleFighter;

class BattleDepthManager {
public:
    void registerFighter(BattleFighter& fighter) { _fighters.push_back(&fighter); }
    void remove(const BattleFighter& fighter) { std::erase(_fighters, &fighter); }
    void sortNow();

private:
    std::vector<BattleFighter*> _fighters;
};

}  // namespace battle
