// The week's seven sign-ins and the month's grid of 28 claims, each at most once a day.

#include "standin/Routes.h"
#include "standin/features/Goods.h"
#include "standin/features/Vip.h"

namespace standin {

namespace {

// The weekly sign-in arrives as an activity with this number; the monthly claims have routes of
// their own.
constexpr int WEEK_ACTIVITY = 181;
constexpr int QUERY = 0;
constexpr int SIGN = 1;
constexpr int MONTH_DAYS = 28;
constexpr int CRYSTAL_SHARD = 759;
constexpr int ALREADY_CLAIMED = -2;
constexpr int NO_SUCH_DAY = -3;
/// The claim that brings a free god-race pet, to be fetched on the PC.
constexpr int GOD_RACE_DAY = 16;

/// By slot.
const std::array<Good, 7> WEEK_REWARDS{gold(1000), item(5, 2), item(2, 3), diamonds(10),
                                       item(6, 2), item(9, 2), item(7, 3)};

// `vipExtra` counts only where `vipLevel` is above 0, so an entry that leaves both out pays the
// same to everyone.
struct MonthDay {
    int day;
    int amount;
    int vipExtra = 0;
    int vipLevel = 0;
};

constexpr int ORDINARY_AMOUNT = 2;
// Days that are not listed pay ORDINARY_AMOUNT. A day with that same amount still needs an entry
// if it carries a VIP extra.
constexpr std::array<MonthDay, 13> SPECIAL_DAYS{{
    {2, 2, 1, 1},
    {3, 5},
    {4, 2, 1, 1},
    {6, 2, 1, 2},
    {8, 5},
    {9, 2, 1, 2},
    {12, 8, 1, 3},
    {16, 10, 1, 3},
    {20, 2, 1, 4},
    {21, 16},
    {24, 2, 2, 5},
    {27, 2, 3, 6},
    {28, 20},
}};

struct Round {
    explicit Round(View start)
        : count(start["count"].integer().value()), today(start["today"].truthy()) {}

    // Sign-ins or claims made so far. For the week it is also the index of the next reward.
    int count;
    /// Today's sign-in or claim is taken.
    bool today;
};

struct Sign {
    static constexpr auto SCENARIO = "sign";

    explicit Sign(View start) : week(start["week"]), month(start["month"]) {}

    Round week;
    Round month;
};

Value result(int code) {
    return {{"r", code}};
}

Value describeWeek(Account& me) {
    const Round& week = me.state<Sign>().week;
    // With three sign-ins made, `ays` is 3 and `sd` is "3,0".
    return {{"ays", week.count},
            {"hs", week.today ? "1" : "0"},
            {"hg", "0"},
            {"sd", fmt::format("{},0", week.count)}};
}

Value signWeek(Account& me, View params) {
    Round& week = me.state<Sign>().week;
    // A second sign-in on one day and an eighth in the round both get 0 and change nothing. The
    // bound also keeps the index below in range.
    if (week.today || week.count >= std::ssize(WEEK_REWARDS)) return result(0);
    // Must run before the count goes up: with two sign-ins made, the third takes slot 2, which is
    // item(2, 3).
    grant(me, {WEEK_REWARDS.at(static_cast<std::size_t>(week.count))}, params["ci"]);
    ++week.count;
    week.today = true;
    return result(1);
}

Value week(Account& me, View params) {
    switch (params["ai"].integer().value()) {
        case QUERY: return describeWeek(me);
        case SIGN: return signWeek(me, params);
        default: return result(0);
    }
}

// Day 12 pays 8, or 9 to a VIP of level 3 or above. Day 5 is not listed and pays 2. A trial VIP
// never gets the extra, whatever the level.
int amountOf(Account& me, int day) {
    const auto special = std::ranges::find(SPECIAL_DAYS, day, &MonthDay::day);
    if (special == SPECIAL_DAYS.end()) return ORDINARY_AMOUNT;
    const Vip& vip = me.state<Vip>();
    const bool extra =
        special->vipLevel > 0 && vip.type == Vip::Type::VIP && vip.level >= special->vipLevel;
    return special->amount + (extra ? special->vipExtra : 0);
}

Value describeMonth(Account& me, View) {
    const Round& month = me.state<Sign>().month;
    return {{"agp", month.count},
            {"hgr", month.count >= GOD_RACE_DAY},
            {"tgp", month.today},
            {"ti", month.count + (month.today ? 0 : 1)}};
}

Value claimMonth(Account& me, View params) {
    Round& month = me.state<Sign>().month;
    // Tested before the length of the month, so a repeat on the day of the 28th claim gets
    // ALREADY_CLAIMED, not NO_SUCH_DAY.
    if (month.today) return result(ALREADY_CLAIMED);
    if (month.count >= MONTH_DAYS) return result(NO_SUCH_DAY);
    // Days count from 1, so unlike the week this goes up before the grant: the claim after fifteen
    // others pays the amount of day 16.
    ++month.count;
    month.today = true;
    grant(me, {item(CRYSTAL_SHARD, amountOf(me, month.count))}, params["ci"]);
    return result(1);
}

}  // namespace

void addSign(Routes& routes) {
    routes.onActivity(WEEK_ACTIVITY, week);
    routes.on("37_275_0", describeMonth);
    routes.on("37_275_1", claimMonth);
}

}  // namespace standin
