// The score of one automatic run: how far it has climbed, how long it has left and what it has won.
#pragma once

#include <chrono>

#include "features/warrior/records.h"

namespace warrior {

constexpr int FLOORS_PER_STAGE = 5;

constexpr int stageOf(int floor) {
    return (floor - 1) / FLOORS_PER_STAGE + 1;
}

constexpr bool opensStage(int floor) {
    return (floor - 1) % FLOORS_PER_STAGE == 0;
}

/// The sums of a run, each pet and each kind of goods in the order of its first coming.
struct Spoils {
    void add(const FloorResult& result);

    /// The latest floor finished, or else the one that the run began with.
    int floor = 0;
    /// A pet keeps the level of its first entry.
    std::vector<PetExp> pets;
    Goods goods;
};

class Run {
public:
    explicit Run(const TowerInfo& info);

    void tick() { ++_elapsed; }
    /// Also sets the clock to the server's pace.
    void finishFloor(int floor, const std::optional<FloorResult>& result);

    /// The floor being fought: one above the last when the run is through.
    int getFloor() const { return _floorsDone + 1; }
    int getFloorsLeft() const { return _lastFloor - _floorsDone; }
    /// Below 0 while the server is late.
    std::chrono::seconds getTimeLeft() const;
    /// Of the time that the whole run takes; above 100 while the server is late.
    float getPercent() const;
    const Spoils& getSpoils() const { return _spoils; }

private:
    int _lastFloor;
    int _floorsDone;
    std::chrono::seconds _elapsed;
    Spoils _spoils;
};

}  // namespace warrior
