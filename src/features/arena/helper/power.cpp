/*
 * Asks the server for the player's highest combat power and passes the bare figure on. PowerLoad
 * joins ask() and parse(), and getMaxBattlePower() unwraps the MaxPower that it delivers.
 */
#include "features/arena/helper/power.h"

#include "connection/cache/CachedLoad.h"
#include "connection/message/request.h"
#include "engine/Context.h"

namespace arena::helper::power {
namespace {

// One made by default holds no value, which the callback then receives as none.
struct MaxPower {
    std::optional<std::int64_t> value;
};

void ask(Reply reply) {
    message::request(Extension::UserDisplayExtension, "17_9", {}, std::move(reply));
}

std::optional<MaxPower> parse(nxq::View reply) {
    if (const auto power = reply["mx"].int64()) return MaxPower{power};
    return std::nullopt;
}

struct PowerLoad : CachedLoad<MaxPower> {
    PowerLoad() : CachedLoad(ask, parse) {}
};

}  // namespace

void getMaxBattlePower(Callback<std::optional<std::int64_t>> callback) {
    engine::Context::get<PowerLoad>().get(
        [callback = std::move(callback)](const MaxPower& power) { callback(power.value); });
}

}  // namespace arena::helper::power
