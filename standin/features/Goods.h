// What an account holds, and the one way for a feature to give or take it:
//
//     if (!charge(me, {diamonds(20)})) return notEnough();
//     grant(me, {gold(500), item(5, 2)}, params["c"]);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standin/World.h"

namespace standin {

struct Good {
    static constexpr int CLOTHES = 1;
    static constexpr int ITEM = 4;
    static constexpr int MONEY = 8;
    static constexpr int GUARD_STONE = 21;
    /// Its id is a race.
    static constexpr int PET = 100;
    static constexpr int STAR_GOD = 113;

    int type;
    int id;
    std::int64_t amount;
};

using Goods = std::vector<Good>;

constexpr Good gold(std::int64_t amount) {
    return {Good::MONEY, 1, amount};
}

constexpr Good diamonds(std::int64_t amount) {
    return {Good::MONEY, 2, amount};
}

constexpr Good item(int id, std::int64_t amount = 1) {
    return {Good::ITEM, id, amount};
}

constexpr Good guardStone(int id, std::int64_t amount = 1) {
    return {Good::GUARD_STONE, id, amount};
}

constexpr Good petOfRace(int race) {
    return {Good::PET, race, 1};
}

/// "4:5:2#8:1:100" is two of item 5 and 100 gold. Throws for a damaged text.
Goods parseGoods(std::string_view text);
std::string goodsText(const Goods& goods);

/// Whether the account holds all of these.
bool canAfford(Account& me, const Goods& goods);

/// Adds the goods and pushes "3_0" for each type, under the request's reward key if one is given.
/// A pet joins the account's pets.
void grant(Account& me, const Goods& goods, View key = {});

/// Takes all of the goods and pushes the loss, or else takes nothing and gives false.
[[nodiscard]] bool charge(Account& me, const Goods& goods, View key = {});

/// The reply that makes the client say "数量不足".
Value notEnough();

}  // namespace standin
