// Using an item on a pet by the rules of "data/item_uses.tsv", and giving a pet a guard stone.
#include <cmath>
#include <numeric>

#include "standin/Routes.h"
#include "standin/features/Goods.h"
#include "standin/features/Pets.h"

namespace standin {
namespace {

// The numbers are those of the table's useType column.
enum class UseType { EXP_FRUIT = 1, LIMIT_LEVEL_FRUIT, GENIUS_ITEM, LEARN_ITEM, FORGET_ITEM };

// The most points that one property can learn; the next limit is for the sum over the properties.
constexpr int MAX_LEARNED = 255;
constexpr int MAX_LEARNED_IN_ALL = 510;
/// A fruit's strength counts levels below this, and experience from it on.
constexpr int LEAST_EXP = 10;
// Stones whose ids differ by a multiple of this are one kind in several qualities, the higher id
// being the better: 8, 50 and 92 belong together.
constexpr int STONES_PER_QUALITY = 42;
constexpr int WEARS_BETTER_STONE = 59;

Value noEffect() {
    return {{"r", 27}, {"$", "1-27"}};
}

Value badParameters() {
    return {{"r", 1001}, {"$", "1-1001"}};
}

// Climbs one level at a time by adding just the experience that is missing. False when the pet is
// already at or above the level, so that no item is spent.
bool raiseTo(Pet& pet, int level) {
    level = std::min(level, Pet::MAX_LEVEL);
    if (pet.level >= level) return false;
    while (pet.level < level) pet.addExp(pet.missingExp());
    return true;
}

// Strength has three ranges: 0.5 gives half of the present level's experience, 3 gives three
// levels, and 500 gives 500 experience. A fraction of a level is cut off, so 2.9 gives two.
bool feed(Pet& pet, double strength) {
    if (pet.level >= Pet::MAX_LEVEL) return false;
    if (strength >= 1 && strength < LEAST_EXP) {
        return raiseTo(pet, pet.level + static_cast<int>(strength));
    }
    const auto ofLevel = static_cast<double>(Pet::expOfLevel(pet.level));
    pet.addExp(std::llround(strength < 1 ? strength * ofLevel : strength));
    return true;
}

// Properties count from 1. The gain is cut to the room left: with 250 learned here, 500 in all and
// 10 points offered, it is the least of 10, 5 and 10, so 5.
bool teach(Pet& pet, int property, int points) {
    const int total = std::reduce(pet.learned.begin(), pet.learned.end());
    int& learned = pet.learned.at(property - 1);
    const int gain = std::min({points, MAX_LEARNED - learned, MAX_LEARNED_IN_ALL - total});
    if (gain <= 0) return false;
    learned += gain;
    return true;
}

/// False when the item would do nothing.
bool applyOne(Pet& pet, const nxq::Row& rule) {
    // Read only in the cases that need a whole number, since a fruit's useParam may be a fraction.
    const auto whole = [&] { return rule.integer("useParam"); };
    switch (UseType{rule.integer("useType")}) {
        case UseType::EXP_FRUIT: return feed(pet, rule.number("useParam"));
        case UseType::LIMIT_LEVEL_FRUIT: return raiseTo(pet, whole());
        case UseType::GENIUS_ITEM: {
            // The table counts gifts from 1 and the pet from 0.
            const int gift = whole() - 1;
            // A gift never falls. The exchange hands back the old gift, so the result is true only
            // if it rose: 4 in the table lifts a pet from 1 to 3, and a second such item does
            // nothing.
            return std::exchange(pet.gift, std::max(pet.gift, gift)) < gift;
        }
        case UseType::LEARN_ITEM: return teach(pet, whole(), rule.integer("points"));
        case UseType::FORGET_ITEM: return std::exchange(pet.learned.at(whole() - 1), 0) > 0;
    }
    // Reached for a number in the table that has no case above.
    rule.fail("unknown use type");
}

// The pet has been changed by now, so callers must have found with canAfford() that the item is
// held.
Value settle(Account& me, const Pet& pet, const Good& used) {
    if (!charge(me, {used})) return notEnough();
    me.state<Pets>().pushChange(pet);
    return {{"r", 1}};
}

/// Of a batch, only the items that do something are taken.
Value useItems(Account& me, Pet& pet, const Good& offered) {
    const auto& rules = me.world().table("data/item_uses.tsv");
    const auto rule = std::ranges::find_if(rules, [&](const nxq::Row& row) {
        return row.integer("type") == offered.type && row.integer("id") == offered.id;
    });
    if (rule == rules.end()) return badParameters();
    // Tests the whole offer before the pet is touched.
    if (!canAfford(me, {offered})) return notEnough();

    // Counts up the items that worked. The amount is compared before an item is applied, so the
    // pet gets no more than was offered: of ten fruits, if the fifth does nothing, four are taken.
    Good used{offered.type, offered.id, 0};
    while (used.amount < offered.amount && applyOne(pet, *rule)) ++used.amount;
    return used.amount > 0 ? settle(me, pet, used) : noEffect();
}

/// The client offers its whole pile, of which one is taken. The stone worn before is lost.
Value equip(Account& me, Pet& pet, int stone) {
    if (!canAfford(me, {guardStone(stone)})) return notEnough();
    // Wearing 50 and offered 8, the difference is 42, so the kind is the same and the worse stone
    // is refused. A stone of another kind replaces the worn one whatever its id.
    const bool sameKind = (pet.guardStone - stone) % STONES_PER_QUALITY == 0;
    if (sameKind && pet.guardStone > stone) return {{"r", WEARS_BETTER_STONE}};
    pet.guardStone = stone;
    return settle(me, pet, guardStone(stone));
}

Value use(Account& me, View params) {
    const Good offered{params["t"].integer().value(), params["id"].integer().value(),
                       params["n"].int64().value()};
    // Without a pet id the search is for 0, which no pet has, as Pets::add() replaces it.
    Pet* pet = me.state<Pets>().findInPack(params["ext"].at(0).integer().value_or(0));
    if (!pet || offered.amount < 1) return badParameters();
    return offered.type == Good::GUARD_STONE ? equip(me, *pet, offered.id)
                                             : useItems(me, *pet, offered);
}

}  // namespace

void addItemUse(Routes& routes) {
    routes.on("3_1_0", use);
}

}  // namespace standin
