// The minutes that an account may still play today.
#pragma once

#include "standin/World.h"

namespace standin {

class PlayTime {
public:
    static constexpr auto SCENARIO = "playtime";
    PlayTime(View start, Account& owner);

    bool isHoliday() const { return _holiday; }
    /// A minute that has begun still counts as left.
    std::int64_t minutesLeft() const;
    void setRunning(bool running);

private:
    Millis left() const;

    const World& _world;
    bool _holiday;
    Millis _left;
    std::optional<std::int64_t> _runningSince;
};

}  // namespace standin
