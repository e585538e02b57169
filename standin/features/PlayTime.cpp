/*
 * Runs a countdown that can be paused. The time left is stored as it was when the clock was last
 * set, and while the clock runs the time since then is subtracted on reading, so no timer is
 * needed. Starting the day or resuming sets it going; pausing or logging out stops it.
 */
#include "standin/features/PlayTime.h"

#include "standin/Routes.h"

namespace standin {

PlayTime::PlayTime(View start, Account& owner)
    : _world(owner.world()),
      _holiday(start["holiday"].truthy()),
      _left(std::chrono::minutes(start["minutes"].integer().value())) {}

std::int64_t PlayTime::minutesLeft() const {
    // Rounds up: 61 seconds are two minutes.
    return std::chrono::ceil<std::chrono::minutes>(left()).count();
}

void PlayTime::setRunning(bool running) {
    // Must come first, since left() still needs the old start. This also makes starting a running
    // clock harmless: the time used is booked and counting goes on from now.
    _left = left();
    _runningSince = running ? std::optional(_world.now()) : std::nullopt;
}

Millis PlayTime::left() const {
    return _runningSince ? _left - Millis(_world.now() - *_runningSince) : _left;
}

namespace {

Value beginDay(Account& me, View) {
    auto& time = me.state<PlayTime>();
    time.setRunning(true);
    const auto day = Millis(me.world().now()) / 24h;
    return {{"time", time.minutesLeft()}, {"day", day}, {"ih", time.isHoliday()}};
}

Value setRunning(Account& me, bool running) {
    auto& time = me.state<PlayTime>();
    time.setRunning(running);
    return {{"t", time.minutesLeft()}};
}

}  // namespace

void addPlayTime(Routes& routes) {
    routes.on("55_1", beginDay);
    routes.on("55_2", [](Account& me, View) { return Value{{"t", me.world().now()}}; });
    routes.on("55_6", [](Account& me, View) { return setRunning(me, false); });
    routes.on("55_7", [](Account& me, View) { return setRunning(me, true); });
    routes.onLogout([](Account& me) { setRunning(me, false); });
}

}  // namespace standin
