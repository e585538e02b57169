// Gift bags by day, week and month, and the VIP's daily gift. Each is taken once in its period,
// which follows the server's local calendar.

#include <fmt/chrono.h>

#include "standin/Routes.h"
#include "standin/features/Goods.h"
#include "standin/features/Pets.h"
#include "standin/features/Vip.h"

namespace standin {

namespace {

constexpr int SUCCESS = 1;
constexpr int HAS_GAINED = 10;
constexpr int OVER_LIMIT = 17;
constexpr int PET_NOT_IN_PACK = 18;

enum class Period { DAY, WEEK, MONTH };
enum class For { ANYONE, VIP };

constexpr int MONTH_BAG = 58;
/// By VIP level, from 1.
constexpr std::array WEEK_BAGS{53, 54, 55, 56, 57, 98};
/// The week bag's choice of pets, and the races that the month bag feeds.
constexpr std::array ANCIENT_RACES{1144, 1145, 1187, 1220, 1221};
constexpr std::int64_t MONTH_EXP = 50000;
constexpr int WEEK_SCORE = 1000;

struct Bag {
    int id;
    Period period;
    For forWhom;
    Goods goods;
};

// Built on the first call and never changed afterwards, so the pointers that `findBag` hands out
// stay valid.
const std::vector<Bag>& bags() {
    static const std::vector<Bag> all = [] {
        std::vector<Bag> list{
            {94, Period::DAY, For::ANYONE, {gold(1000), item(5, 2)}},
            {79, Period::WEEK, For::ANYONE, {gold(5000), item(6, 3), item(2, 2)}},
            {MONTH_BAG, Period::MONTH, For::VIP, {diamonds(20), item(7, 5)}},
        };
        for (const int id : WEEK_BAGS) list.push_back({id, Period::WEEK, For::VIP, {gold(8000)}});
        return list;
    }();
    return all;
}

const Bag* findBag(int id) {
    const auto bag = std::ranges::find(bags(), id, &Bag::id);
    return bag == bags().end() ? nullptr : &*bag;
}

/// The recharge rewards: the daily gift, and two that nobody reaches here.
constexpr int DAILY_GIFT = 2;
constexpr std::array CHARGE_KEYS{1002, DAILY_GIFT, 3};
const Goods& dailyGiftGoods() {
    static const Goods goods{diamonds(10), gold(2000)};
    return goods;
}

// Names the period that the world's clock is in. Two moments lie in the same period exactly when
// their labels are equal, so a claim lapses by itself and nothing has to be reset at midnight.
std::string periodOf(Account& me, Period period) {
    // The world counts in milliseconds, the calendar functions in seconds.
    const std::time_t now = me.world().now() / 1000;
    switch (period) {
        case Period::DAY: return fmt::format("{:%F}", fmt::localtime(now));
        // `%G` is the year that the week belongs to. The last days of December can fall in week 1
        // of the next year; with `%Y` they would get the label of the week that opened the old
        // year.
        case Period::WEEK: return fmt::format("{:%G-W%V}", fmt::localtime(now));
        case Period::MONTH: return fmt::format("{:%Y-%m}", fmt::localtime(now));
    }
    return {};
}

struct GiftBags {
    static constexpr auto SCENARIO = "giftbag";

    // Bags listed as claimed count as taken in the period in which this state is created. Ids that
    // match no bag are skipped.
    GiftBags(View start, Account& me) {
        for (const View id : start["claimed"].items()) {
            if (const Bag* bag = findBag(id.integer().value()))
                claimedIn[bag->id] = periodOf(me, bag->period);
        }
        if (start["dailyTaken"].truthy()) dailyTakenOn = periodOf(me, Period::DAY);
    }

    /// By bag id, the period in which it was last claimed.
    std::map<int, std::string> claimedIn;
    std::string dailyTakenOn;
};

bool isVip(Account& me) {
    return me.state<Vip>().type == Vip::Type::VIP;
}

bool mayHave(Account& me, const Bag& bag) {
    if (bag.forWhom == For::ANYONE) return true;
    if (!isVip(me)) return false;
    const auto week = std::ranges::find(WEEK_BAGS, bag.id);
    // Each VIP level has exactly one week bag: level 1 may take 53 and level 3 may take 55, but
    // neither the other's. The month bag is not in `WEEK_BAGS`, so it is open to every VIP.
    return week == WEEK_BAGS.end() || week - WEEK_BAGS.begin() == me.state<Vip>().level - 1;
}

// `SUCCESS` means that the bag can be claimed now. An unknown bag and one that the player may not
// have give the same code. An entry from an earlier period does not count as taken.
int checkCode(Account& me, const Bag* bag) {
    if (!bag || !mayHave(me, *bag)) return OVER_LIMIT;
    const auto claimed = me.state<GiftBags>().claimedIn.find(bag->id);
    const bool taken = claimed != me.state<GiftBags>().claimedIn.end() &&
                       claimed->second == periodOf(me, bag->period);
    return taken ? HAS_GAINED : SUCCESS;
}

Value checkOne(Account& me, View params) {
    const int id = params["id"].integer().value();
    return {{"id", id}, {"res", checkCode(me, findBag(id))}};
}

Value checkBatch(Account& me, View params) {
    Value ids = Value::array();
    Value codes = Value::array();
    for (const View id : params["ids"].items()) {
        ids.push_back(id.integer().value());
        // An unknown id still gets a code, which keeps `ids` and `r` the same length and in step.
        codes.push_back(checkCode(me, findBag(id.integer().value())));
    }
    return {{"ids", ids}, {"r", codes}};
}

// Each refusal returns before the claim is recorded, so a wrong pet or choice does not use up the
// bag. A new check belongs before the first change to the player's state.
Value gain(Account& me, View params) {
    const Bag* bag = findBag(params["id"].integer().value());
    if (const int code = checkCode(me, bag); code != SUCCESS) return {{"res", code}};

    Value reply{{"res", SUCCESS}};
    // A copy, because the week bag adds the chosen pet and the list of bags is shared by all
    // players.
    Goods goods = bag->goods;
    if (bag->id == MONTH_BAG) {
        // The month bag feeds a pet that the player names in `pi`. It has to be in the pack and of
        // one of the ancient races; a missing `pi` is looked up as 0.
        Pet* pet = me.state<Pets>().findInPack(params["pi"].integer().value_or(0));
        if (!pet || !std::ranges::count(ANCIENT_RACES, pet->kind->raceId))
            return {{"res", PET_NOT_IN_PACK}};
        reply["ao"] = me.state<Pets>().addExp(*pet, MONTH_EXP);
    } else if (std::ranges::count(WEEK_BAGS, bag->id)) {
        const auto choice = params["bi"].integer();
        // `bi` counts from 0, so 2 picks race 1187. A missing choice or one outside 0 to 4 gives
        // `res` 0.
        if (!choice || *choice < 0 || *choice >= std::ssize(ANCIENT_RACES)) return {{"res", 0}};
        goods.push_back(petOfRace(ANCIENT_RACES.at(static_cast<std::size_t>(*choice))));
        me.state<Vip>().score += WEEK_SCORE;
    }
    // Replaces the label of any earlier claim of this bag.
    me.state<GiftBags>().claimedIn[bag->id] = periodOf(me, bag->period);
    grant(me, goods, params["ci"]);
    return reply;
}

/// Only a VIP reaches the daily gift's charge.
Value chargeEntry(Account& me, int key) {
    const bool reached = key == DAILY_GIFT && isVip(me);
    const bool taken = me.state<GiftBags>().dailyTakenOn == periodOf(me, Period::DAY);
    // `v` tells whether the charge is reached and `g` whether its gift is taken. Only the daily
    // gift can have a 1 in either.
    return {{"k", key}, {"v", reached ? 1 : 0}, {"g", key == DAILY_GIFT && taken ? 1 : 0}};
}

Value listCharges(Account& me, View) {
    Value list = Value::array();
    for (const int key : CHARGE_KEYS) list.push_back(chargeEntry(me, key));
    return {{"l", list}};
}

/// Succeeds without any `r`.
Value gainCharge(Account& me, View params) {
    auto& state = me.state<GiftBags>();
    // A missing `k` equals no number, so it is refused like a wrong one. The rest repeats what
    // `chargeEntry` reports, since a client may ask without having looked at the list.
    const bool open = params["k"].integer() == DAILY_GIFT && isVip(me) &&
                      state.dailyTakenOn != periodOf(me, Period::DAY);
    if (!open) return {{"r", 0}};
    state.dailyTakenOn = periodOf(me, Period::DAY);
    grant(me, dailyGiftGoods(), params["c"]);
    return Value::object();
}

}  // namespace

void addGiftBag(Routes& routes) {
    routes.on("33_1", checkOne);
    routes.on("33_2", gain);
    routes.on("33_3", checkBatch);
    routes.on("21_0_A", listCharges);
    routes.on("21_0_C", gainCharge);
}

}  // namespace standin
