// Who guards each floor of the tower.
#pragma once

#include <span>

namespace warrior::config {

struct MonsterList {
    /// Race ids in slot order. Floors count from 1, and one outside the tower has no monsters.
    static std::span<const int> ofFloor(int floor);
};

}  // namespace warrior::config
