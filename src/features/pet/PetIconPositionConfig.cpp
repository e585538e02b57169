/*
 * Loads the picture positions into a map by id and finds the one for a race. The conversion table
 * counts only for a race without a row of its own.
 */
#include "features/pet/PetIconPositionConfig.h"

#include <fmt/format.h>

#include "foundation/resource/DataTable.h"

namespace pet {

namespace {

constexpr int FALLBACK_RACE_ID = 1;

struct Conversion {
    int first;
    int last;
    int target;
};

// First and last race id, both included, then the id whose row stands in: 1113 lies between 1112
// and 1116, so it gives 1117. A single race has equal ends, as 702 does.
constexpr Conversion idConvertConfig[] = {
    {1112, 1116, 1117}, {1118, 1122, 1123}, {1150, 1154, 1155}, {1162, 1166, 1167},
    {1168, 1172, 1173}, {1195, 1199, 1200}, {1211, 1218, 1217}, {1655, 1655, 1656},
    {1661, 1661, 1660}, {1667, 1667, 1666}, {1671, 1671, 1670}, {439, 439, 437},
    {702, 702, 678},    {753, 761, 714},
};

int convert(int raceId) {
    for (const auto& [first, last, target] : idConvertConfig) {
        if (raceId >= first && raceId <= last) return target;
    }
    return FALLBACK_RACE_ID;
}

PositionDefine parseRow(const nxq::Row& row) {
    const auto pixels = [&](const char* column) { return static_cast<float>(row.number(column)); };
    return {row.integer("id"), pixels("x"), pixels("y"), pixels("iconX"), pixels("iconY")};
}

}  // namespace

std::string PositionDefine::getImagePath() const {
    return fmt::format("pet/peticon/pet_{}.png", id);
}

PetIconPositionConfig::PetIconPositionConfig() {
    for (const PositionDefine& define : DataTable::load("data/pet_positions.tsv", parseRow))
        _config.emplace(define.id, define);
}

const PositionDefine& PetIconPositionConfig::getDefine(int raceId) {
    auto& config = getInstance()._config;
    for (const int id : {raceId, convert(raceId)}) {
        if (const auto found = config.find(id); found != config.end()) return found->second;
    }
    // Should row 1 be absent too, this inserts a default define with id 1, so there is something
    // to refer to.
    return config[FALLBACK_RACE_ID];
}

}  // namespace pet
