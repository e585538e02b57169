// What the server tells about the tower and its floors, and what a run costs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/material/MaterialCommonData.h"
#include "native/Value.h"

namespace warrior {

/// The `res` of a reply, a push or a floor result that went well.
constexpr int RES_SUCCESS = 1;

struct Price {
    int moneyId;
    int amount;
    std::string_view currency;
};

struct TowerInfo {
    static TowerInfo parse(nxq::View reply);

    /// Of the next run; none when all have been bought.
    std::optional<Price> price() const;

    /// The runs already bought.
    int tft = 0;
    /// The last floor of a run.
    int mf = 0;
    /// The floors done in a run that is in progress, which resumes without payment.
    int at = 0;
};

struct PetExp {
    int id = 0;
    std::string name;
    std::int64_t gained = 0;
    int level = 0;
};

using Goods = std::vector<material::MaterialCommonData>;

struct FloorResult {
    /// None for a result that is absent or not valid.
    static std::optional<FloorResult> parse(nxq::View entry);

    std::vector<PetExp> exp;
    /// Those gained, then those dropped.
    Goods goods;
};

}  // namespace warrior
