/*
 * Turns the replies of the arena's extension into plain structs. ArenaInfo::parse() reads the
 * whole reply and hands parts of it on: the list `zl` to parseSubZones(), the string `dp` to
 * parseChallengers(), and the reply itself to Standing::parse(). Missing numbers become 0 and
 * missing texts empty, but the result code and the player's rank stay without a value. No state is
 * kept between calls.
 */
#include "features/arena/ArenaInfo.h"

#include <algorithm>

#include "foundation/util/string.h"

namespace arena {
namespace {

/// The fields after the rank, in the order of the wire.
constexpr std::string Challenger::*TEXT_FIELDS[] = {
    &Challenger::groupId,    &Challenger::mikaId,     &Challenger::nickName,
    &Challenger::clothes,    &Challenger::vipLevel,   &Challenger::familyId,
    &Challenger::familyName, &Challenger::familyIcon, &Challenger::nickNameCard};

/// As far as the nickname.
constexpr std::size_t REQUIRED_FIELDS = 4;

std::optional<Challenger> parseChallenger(std::string_view entry) {
    std::vector<std::string> fields = util::string::split(entry, "|");
    if (fields.size() < REQUIRED_FIELDS) return std::nullopt;
    const auto rank = nxq::toInteger<int>(nxq::parseNumber(fields.front()));
    if (!rank) return std::nullopt;

    Challenger challenger;
    challenger.rank = *rank;
    // A short entry is filled up with empty strings and a long one is cut, to ten fields in all.
    // "3|5|70|name" thus gets six empty ones after the name, and the loop can index without a
    // check.
    fields.resize(1 + std::size(TEXT_FIELDS));
    // `i` grows before its use, so the first text comes from fields[1] and the rank at 0 is passed
    // over.
    for (std::size_t i = 0; const auto field : TEXT_FIELDS) challenger.*field = fields[++i];
    return challenger;
}

std::vector<SubZone> parseSubZones(nxq::View list) {
    std::vector<SubZone> subZones;
    for (const nxq::View entry : list.items()) {
        subZones.push_back({entry["z"].integer().value_or(0), entry["u"].text().value_or("")});
    }
    return subZones;
}

}  // namespace

std::vector<Challenger> parseChallengers(std::string_view dp) {
    std::vector<Challenger> challengers;
    for (const std::string& entry : util::string::split(dp, "#")) {
        if (auto challenger = parseChallenger(entry)) challengers.push_back(std::move(*challenger));
    }
    // Stable, so that entries of equal rank keep the order in which they came.
    std::ranges::stable_sort(challengers, {}, &Challenger::rank);
    return challengers;
}

Standing Standing::parse(nxq::View reply) {
    const nxq::View standing = reply["fi"];
    return {.zone = reply["z"].integer().value_or(0),
            .rank = standing["p"].integer(),
            .group = standing["g"].integer().value_or(0),
            .honour = standing["h"].int64().value_or(0),
            .winStreak = standing["w"].integer().value_or(0)};
}

ArenaInfo ArenaInfo::parse(nxq::View reply) {
    return {.result = reply["r"].integer(),
            .mustChoose = reply["p"].truthy(),
            .subZones = parseSubZones(reply["zl"]),
            .standing = Standing::parse(reply),
            .power = reply["os"]["z"].text().value_or(""),
            .challengers = parseChallengers(reply["dp"].text().value_or("")),
            .countdownEnd = reply["cl"]["c"].int64().value_or(0),
            .challengesLeft = reply["cl"]["l"].integer().value_or(0)};
}

}  // namespace arena
