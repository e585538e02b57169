/*
 * Keeps the amounts that an account holds by type and id, and turns lists of goods into text and
 * back. Gains and losses meet in change(), which alters the amounts and tells the client of them
 * in the same pass. grant() comes to it after making new pets, and charge() after canAfford() has
 * passed the whole list. The two list requests read the same amounts.
 */
#include "standin/features/Goods.h"

#include <sstream>

#include <fmt/format.h>

#include "standin/Routes.h"
#include "standin/features/Pets.h"

namespace standin {
namespace {

// Built from the account's "goods" scenario, an object of types that holds objects of ids. The
// keys must be numbers, for std::stoi throws for other text.
struct Holdings {
    static constexpr auto SCENARIO = "goods";

    explicit Holdings(View start) {
        for (const auto& [type, amounts] : start.members()) {
            for (const auto& [id, amount] : amounts.members()) {
                byType[std::stoi(type)][std::stoi(id)] = amount.int64().value();
            }
        }
    }

    /// The amounts by type and id; some may be 0.
    std::map<int, std::map<int, std::int64_t>> byType;
};

// The sign is 1 for a gain and -1 for a loss. Goods of one type share a push: taking 500 gold, two
// of item 5 and 20 diamonds pushes type 8 with -500 and -20, then type 4 with -2.
void change(Account& me, const Goods& goods, int sign, View key) {
    // An ordered object, so that the pushes keep the order of the goods.
    Value pushes = Value::object();
    for (const auto& [type, id, amount] : goods) {
        // A pet is pushed like the rest but not counted here, since Pets keeps it.
        if (type != Good::PET) me.state<Holdings>().byType[type][id] += sign * amount;
        Value& push = pushes[std::to_string(type)];
        push["t"] = type;
        if (key.present()) push["c"] = key.raw();
        push["l"].push_back({{"i", id}, {"n", sign * amount}});
    }
    for (const Value& push : pushes) me.push("3_0", push);
}

Value listHoldings(Account& me, View params) {
    Value rows = Value::array();
    // A type that was never held gets an empty entry here, and so an empty list.
    for (const auto& [id, amount] : me.state<Holdings>().byType[params["t"].integer().value()]) {
        if (amount > 0) rows.push_back({{"i", id}, {"n", amount}, {"uq", 0}});
    }
    return {{"data", rows}};
}

Value listStarGods(Account& me, View) {
    Value pieces = Value::array();
    for (const auto& [id, amount] : me.state<Holdings>().byType[Good::STAR_GOD]) {
        // One piece for each unit held: two of id 7 and one of id 9 become pieces 1001, 1002 and
        // 1003. The numbers are worked out anew for each request, so they shift when the amounts
        // change.
        for (std::int64_t i = 0; i < amount; ++i) {
            // Above the catalogue's ids, for the client looks a pushed id up among these.
            const auto pieceId = 1001 + pieces.size();
            pieces.push_back(
                {{"id", pieceId}, {"di", id}, {"lv", 1}, {"ce", 0}, {"ne", 120}, {"p", 0}});
        }
    }
    return {{"sgl", pieces}};
}

}  // namespace

// An empty text gives no goods. An empty entry, as between two # signs in a row, counts as
// damaged.
Goods parseGoods(std::string_view text) {
    Goods goods;
    std::istringstream entries{std::string(text)};
    for (std::string entry; std::getline(entries, entry, '#');) {
        // With spaces for colons, the stream can read the three numbers by itself.
        std::ranges::replace(entry, ':', ' ');
        Good& good = goods.emplace_back();
        if (!(std::istringstream(entry) >> good.type >> good.id >> good.amount)) {
            throw std::invalid_argument(fmt::format("damaged goods text \"{}\"", text));
        }
    }
    return goods;
}

std::string goodsText(const Goods& goods) {
    std::vector<std::string> entries;
    for (const auto& [type, id, amount] : goods) {
        entries.push_back(fmt::format("{}:{}:{}", type, id, amount));
    }
    return fmt::to_string(fmt::join(entries, "#"));
}

bool canAfford(Account& me, const Goods& goods) {
    // A copy, so that the test can subtract without taking anything. Entries for the same good add
    // up: with three of item 5 held, asking twice for two leaves 1 and then -1, which fails.
    auto left = me.state<Holdings>().byType;
    return std::ranges::all_of(goods, [&](const Good& good) {
        // A negative amount is refused, for charging it would add goods.
        return good.amount >= 0 && (left[good.type][good.id] -= good.amount) >= 0;
    });
}

void grant(Account& me, const Goods& goods, View key) {
    for (const auto& [type, race, amount] : goods) {
        if (type != Good::PET) continue;
        // Each unit becomes a pet of its own, at the default level, and Pets pushes it before the
        // "3_0" goes out.
        for (std::int64_t i = 0; i < amount; ++i) me.state<Pets>().grant(race);
    }
    change(me, goods, 1, key);
}

bool charge(Account& me, const Goods& goods, View key) {
    // The whole list is tested first, so that a later good that is lacking can't leave the earlier
    // ones taken.
    if (!canAfford(me, goods)) return false;
    change(me, goods, -1, key);
    return true;
}

Value notEnough() {
    return {{"r", 23}, {"$", "1-23"}};
}

void addGoods(Routes& routes) {
    routes.on("3_101", listHoldings);
    routes.on("2_4_A", listStarGods);
}

}  // namespace standin
