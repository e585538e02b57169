/*
 * Turns server replies with short keys into typed records. Missing numbers become 0 where the
 * screens calculate with them, and stay empty where absence has to remain visible. Goods arrive as
 * text, from which the count is cut out.
 */
#include "features/onepiece/records.h"

#include "foundation/util/string.h"

namespace onepiece {
namespace {

/// Of a goods entry, "type:id:count".
std::optional<std::int64_t> countOf(nxq::View entry) {
    const auto numbers = util::string::splitToInt<std::int64_t>(entry, ":");
    // A missing or shortened entry has no third number, so the caller decides what that means.
    if (numbers.size() < 3) return std::nullopt;
    return numbers[2];
}

TripResult::Box boxOf(std::optional<int> id) {
    if (id == 1) return TripResult::Box::SILVER;
    if (id == 2) return TripResult::Box::GOLD;
    // A missing id and an unknown one both mean that no box was found.
    return TripResult::Box::NONE;
}

}  // namespace

DayRecord DayRecord::parse(nxq::View record) {
    return {.curChannel = record["r"].integer(),
            .sailTimes = record["a"].integer().value_or(0),
            .robTimes = record["b"].integer().value_or(0),
            .changeTimes = record["c"].integer(),
            .buyChangeTimes = record["d"].integer(),
            .helpTimes = record["e"].integer(),
            .nextRobTime = record["f"].int64(),
            .nextChangeTime = record["g"].int64(),
            .daily = record["ul"].raw()};
}

Boat Boat::parse(nxq::View record) {
    return {.type = record["s"].integer().value_or(0),
            .endTime = record["at"].int64().value_or(0),
            .pirate = record["ip"].truthy()};
}

// The base part is read from the same record, so one view fills both halves.
OtherBoat::OtherBoat(nxq::View record)
    : Boat(parse(record)),
      owner(record["n"].text().value_or("")),
      power(record["z"].text().value_or("")),
      timesRobbed(record["l"].integer().value_or(0)),
      tuid(record["u"].raw()),
      cuid(record["c"].raw()) {}

TripResult TripResult::parse(nxq::View reply) {
    const std::int64_t lost = countOf(reply["tl"]).value_or(0);
    // With "tl" as "2:7:40" and "ti" as "2:7:300", 40 were lost and the total is 260. Without a
    // readable "ti" the total is 0 instead of a negative loss.
    const auto carried = countOf(reply["ti"]);
    return {.boatType = reply["s"].integer().value_or(0),
            .timesRobbed = reply["l"].integer().value_or(0),
            .lost = lost,
            .total = carried ? *carried - lost : 0,
            .box = boxOf(reply["tbid"].integer())};
}

}  // namespace onepiece
