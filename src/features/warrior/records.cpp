/*
 * Reads the tower's replies into plain records, with defaults for missing fields, and finds the
 * price of the next run from the number already bought.
 */
#include "features/warrior/records.h"

#include <algorithm>

#include "features/material/MoneyService.h"

namespace warrior {
namespace {

using material::MaterialCommonData;
using material::MoneyType;

// Indexed by the runs already bought: the first costs 500 of the first currency, the second 10 and
// the third 20 of the other. From `tft` 3 on there is no price.
constexpr Price PRICES[] = {
    {MoneyType::NORMAL_JIN_BI, 500, "金币"},
    {MoneyType::DIAMOND, 10, "钻石"},
    {MoneyType::DIAMOND, 20, "钻石"},
};

// A list that cannot be parsed adds nothing.
void appendGoods(Goods& goods, nxq::View list) {
    for (const auto& entry : MaterialCommonData::parseStrToArray(list.text()).value_or(Goods{})) {
        if (entry.getNum() != MaterialCommonData::ABSENT) goods.push_back(entry);
    }
}

}  // namespace

TowerInfo TowerInfo::parse(nxq::View reply) {
    // Missing and negative numbers become 0, and `price` relies on this when it uses `tft` as an
    // index.
    const auto count = [&](std::string_view key) {
        return std::max(0, reply[key].integer().value_or(0));
    };
    return {.tft = count("tft"), .mf = count("mf"), .at = count("at")};
}

std::optional<Price> TowerInfo::price() const {
    if (tft >= std::ssize(PRICES)) return std::nullopt;
    return PRICES[tft];
}

std::optional<FloorResult> FloorResult::parse(nxq::View entry) {
    // A missing `res` also differs from `RES_SUCCESS`, so an absent entry ends here.
    if (entry["res"].integer() != RES_SUCCESS) return std::nullopt;

    FloorResult result;
    for (nxq::View pet : entry["exp"].items()) {
        result.exp.push_back({.id = pet["id"].integer().value_or(0),
                              .name = pet["n"].text().value_or(""),
                              .gained = pet["ge"].int64().value_or(0),
                              .level = pet["lv"].integer().value_or(0)});
    }
    appendGoods(result.goods, entry["cb"]);
    appendGoods(result.goods, entry["drop"]);
    return result;
}

}  // namespace warrior
