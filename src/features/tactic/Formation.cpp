/*
 * Translates formations between the server's replies and the client's types, with the position
 * text split into an array and joined again. Fields that are missing or of the wrong kind do not
 * fail a parse but fall back to 0, empty text or closed.
 */
#include "features/tactic/Formation.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/util/lookup.h"
#include "foundation/util/string.h"

namespace tactic {

Positions parsePositions(std::string_view ps) {
    auto pieces = util::string::split(ps, "#");
    // The transform writes one entry per piece, so a tenth piece would run past the array. Missing
    // pieces become empty text and so closed: "0#1001" gives 0, 1001 and seven times -1.
    pieces.resize(POSITION_COUNT);
    Positions positions;
    std::ranges::transform(pieces, positions.begin(), [](const std::string& piece) {
        return nxq::toInteger<int>(nxq::parseNumber(piece)).value_or(CLOSED);
    });
    return positions;
}

std::string joinPositions(const Positions& positions) {
    return fmt::format("{}", fmt::join(positions, "#"));
}

FormationRecord FormationRecord::parse(nxq::View record) {
    return {.id = record["id"].integer().value_or(0),
            .lv = record["lv"].integer().value_or(0),
            .ps = record["ps"].text().value_or(""),
            .hs = record["hs"].integer().value_or(0)};
}

FormationData FormationData::parse(nxq::View reply) {
    FormationData data{.cfid = reply["cfid"].integer().value_or(0)};
    for (nxq::View record : reply["fl"].items()) data.fl.push_back(FormationRecord::parse(record));
    return data;
}

const FormationRecord* FormationData::find(int id) const {
    return util::lookup::find(fl, id, &FormationRecord::id);
}

TacticFormation::TacticFormation(FormationRecord record)
    : _record(std::move(record)), _positions(parsePositions(_record.ps)) {}

int TacticFormation::getCapacity() const {
    return POSITION_COUNT - static_cast<int>(std::ranges::count(_positions, CLOSED));
}

int TacticFormation::getPetIdByPosition(int position) const {
    // Position 1 is index 0. `at` throws for a position outside 1 to 9.
    return _positions.at(position - 1);
}

}  // namespace tactic
