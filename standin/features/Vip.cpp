/*
 * Loads an account's VIP status and reports it, either for the player himself or for a list of
 * named accounts. The end date is worked out once, at loading, and `record` then sends it as text.
 */
#include "standin/features/Vip.h"

#include <fmt/chrono.h>

#include "standin/Routes.h"

namespace standin {

Vip::Vip(View start, Account& owner)
    : type(Type{start["type"].integer().value()}),
      level(start["level"].integer().value()),
      score(start["score"].integer().value()) {
    if (const auto days = start["endsInDays"].integer()) {
        // From the clock's milliseconds to whole seconds, as `std::time_t` is used here: two days
        // add 172,800.
        const std::time_t end = (Millis(owner.world().now()) + *days * 24h) / 1s;
        // The date is that of the machine's local time zone.
        endDate = fmt::format("{:%F}", fmt::localtime(end));
    }
}

namespace {

Value record(Account& account) {
    const auto& vip = account.state<Vip>();
    return {{"n", account.userName()}, {"t", vip.type}, {"l", vip.level},
            {"s", vip.score},          {"d", 0},        {"e", vip.endDate}};
}

Value listRecords(Account& me, View params) {
    const View names = params["n"];
    Value infos = Value::array();
    // `n` may be a single name or a list of them.
    for (const View name : names.text() ? std::vector{names} : names.items()) {
        Account* other = me.world().findByUserName(name.text().value());
        // Unknown names are left out, so the reply can be shorter than the request.
        if (other) infos.push_back(record(*other));
    }
    return {{"infos", infos}};
}

}  // namespace

void addVip(Routes& routes) {
    routes.on("21_1", [](Account& me, View) { return Value{{"info", record(me)}}; });
    routes.on("21_2", listRecords);
}

}  // namespace standin
