// What the server says of the sea route, as typed records. Times are server milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "native/Value.h"

namespace onepiece {

/// The player's counts for today. No screen offers channels or escorts, so theirs are only kept.
struct DayRecord {
    static DayRecord parse(nxq::View record);

    std::optional<int> curChannel;
    int sailTimes = 0;
    int robTimes = 0;
    std::optional<int> changeTimes;
    std::optional<int> buyChangeTimes;
    std::optional<int> helpTimes;
    std::optional<std::int64_t> nextRobTime;
    std::optional<std::int64_t> nextChangeTime;
    nxq::Value daily;
};

struct Boat {
    static Boat parse(nxq::View record);

    int type = 0;
    std::int64_t endTime = 0;
    bool pirate = false;
};

/// Another player's boat, which may be robbed.
struct OtherBoat : Boat {
    explicit OtherBoat(nxq::View record);

    std::string owner;
    std::string power;
    int timesRobbed;
    /// These two name the boat in a rob, and go back as they came.
    nxq::Value tuid;
    nxq::Value cuid;
};

/// The outcome of the player's own trip.
struct TripResult {
    enum class Box { NONE, SILVER, GOLD };

    static TripResult parse(nxq::View reply);

    int boatType = 0;
    int timesRobbed = 0;
    std::int64_t lost = 0;
    std::int64_t total = 0;
    Box box = Box::NONE;
};

}  // namespace onepiece
