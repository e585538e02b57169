/*
 * Keeps a run's floors, clock and winnings in step. Ticks move the clock between floors, and each
 * finished floor sets it anew at nine seconds a floor.
 */
#include "features/warrior/Run.h"

#include <algorithm>

namespace warrior {
namespace {

constexpr std::chrono::seconds FLOOR_TIME{9};

}  // namespace

// Merges by id for pets, and by type and id together for goods, so the lists hold one entry for
// each.
void Spoils::add(const FloorResult& result) {
    for (const PetExp& entry : result.exp) {
        const auto held = std::ranges::find(pets, entry.id, &PetExp::id);
        if (held == pets.end())
            pets.push_back(entry);
        else
            held->gained += entry.gained;
    }
    for (const auto& entry : result.goods) {
        const auto held = std::ranges::find_if(goods, [&](const material::MaterialTypeAndId& kind) {
            return kind.getType() == entry.getType() && kind.getId() == entry.getId();
        });
        if (held == goods.end())
            goods.push_back(entry);
        else
            *held = material::MaterialCommonData(entry.getType(), entry.getId(),
                                                 held->getNum() + entry.getNum());
    }
}

// A resumed run starts part of the way: with `at` 3, 27 seconds have passed and floor 4 is next.
Run::Run(const TowerInfo& info)
    : _lastFloor(info.mf), _floorsDone(info.at), _elapsed(info.at * FLOOR_TIME) {
    _spoils.floor = getFloor();
}

void Run::finishFloor(int floor, const std::optional<FloorResult>& result) {
    _floorsDone = floor;
    // Replaces what the ticks have counted: after floor 4 it is 36 seconds, whether the clock
    // stood at 33 or 40.
    _elapsed = floor * FLOOR_TIME;
    _spoils.floor = floor;
    if (result) _spoils.add(*result);
}

std::chrono::seconds Run::getTimeLeft() const {
    return _lastFloor * FLOOR_TIME - _elapsed;
}

float Run::getPercent() const {
    // The float duration keeps the fraction, which a division of whole seconds would drop.
    const std::chrono::duration<float> total = _lastFloor * FLOOR_TIME;
    return 100 * (_elapsed / total);
}

}  // namespace warrior
