// What the server tells about the player's place in the arena, and whom he may challenge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/Value.h"

namespace arena {

struct Challenger {
    /// Nobody holds the position.
    bool isDummy() const { return mikaId == "0"; }

    int rank = 0;
    std::string groupId;
    /// The account number.
    std::string mikaId;
    std::string nickName;
    std::string clothes;
    std::string vipLevel;
    std::string familyId;
    std::string familyName;
    std::string familyIcon;
    std::string nickNameCard;
};

/// Reads "rank|group|account|name|...#..." into the order of rank. It skips what is no entry, such
/// as the tail of a nickname that holds a "#".
std::vector<Challenger> parseChallengers(std::string_view dp);

struct Standing {
    /// From `z` and `fi`, which the arena's info and a challenge's reply both have.
    static Standing parse(nxq::View reply);

    int zone = 0;
    std::optional<int> rank;
    int group = 0;
    std::int64_t honour = 0;
    int winStreak = 0;
};

struct SubZone {
    int id = 0;
    /// The figure on its label.
    std::string figure;
};

struct ArenaInfo {
    static ArenaInfo parse(nxq::View reply);

    std::optional<int> result;
    /// The player stands in a parent zone. Only the zone and `subZones` are then told.
    bool mustChoose = false;
    std::vector<SubZone> subZones;

    Standing standing;
    /// The player's combat power, written as the server sent it.
    std::string power;
    std::vector<Challenger> challengers;
    /// On the server's clock, in milliseconds.
    std::int64_t countdownEnd = 0;
    int challengesLeft = 0;
};

}  // namespace arena
