/*
 * Counts the remaining play minutes down locally and corrects them from server replies. A login
 * notice requests the day's figures; that reply sets the minutes and the holiday flag, sends a
 * report and starts the minute timer. Pause and resume take effect only when their replies arrive,
 * and a logout notice stops the timer. The handlers share one State, and start must run before the
 * login notice for any of this to happen.
 */
#include "connection/time/antiaddiction.h"

#include <optional>

#include "connection/message/helper.h"
#include "connection/message/writer/extend.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"
#include "foundation/util/timer.h"

namespace antiaddiction {
namespace {

namespace helper = message::helper;

constexpr std::string_view CMD_DAY = "55_1";
constexpr std::string_view CMD_REPORT = "55_2";
constexpr std::string_view CMD_PAUSE = "55_6";
constexpr std::string_view CMD_RESUME = "55_7";
constexpr int MINUTES_PER_REPORT = 5;

// Here half is compared with the minutes left, not those played: an ordinary day passes it at 60
// left, after 120 played.
struct Allowance {
    int minutes;
    int half;
};
constexpr Allowance ORDINARY_DAY{180, 60};
constexpr Allowance HOLIDAY{300, 120};

struct State : engine::Singleton<State> {
    std::int64_t minutesLeft = 0;
    bool holiday = false;
    int minutesSinceReport = 0;
    /// The server's time less the device's whole seconds, in milliseconds.
    std::optional<std::int64_t> clockOffset;
    engine::Subscription minuteTimer;
    engine::Subscription listener;
};

State& state() {
    return State::getInstance();
}

const Allowance& allowance() {
    return state().holiday ? HOLIDAY : ORDINARY_DAY;
}

std::int64_t localStamp() {
    // Integer division drops the fraction of a second: 7900 becomes 7000.
    return engine::Clock::getInstance().wallMillis() / 1000 * 1000;
}

void write(std::string_view command, nxq::Value params = {}) {
    message::writer::extend::write(Extension::AntiAddictionExtension, command, std::move(params));
}

void report() {
    write(CMD_REPORT, {{"time", state().minutesLeft}});
}

void countMinute() {
    --state().minutesLeft;
    // The fifth call since the last reset falls through, so the report includes the minute just
    // taken off.
    if (++state().minutesSinceReport < MINUTES_PER_REPORT) return;
    state().minutesSinceReport = 0;
    report();
}

void startCount() {
    state().minuteTimer = util::timer::every(1min, countMinute);
}

void takeMinutes(nxq::View minutes) {
    // A reply without an integer leaves the former count standing.
    if (const auto left = minutes.integer()) state().minutesLeft = *left;
}

void onDay(nxq::View reply) {
    takeMinutes(reply["time"]);
    state().holiday = reply["ih"].truthy();
    // Must follow takeMinutes, because the report sends minutesLeft.
    report();
    startCount();
}

void onReported(nxq::View reply) {
    // An empty optional compares less than 0, so a missing time is rejected like a negative one.
    // Server time 10400 at device time 7900 gives the offset 3400.
    if (const auto time = reply["t"].int64(); time >= 0) state().clockOffset = *time - localStamp();
}

void onPaused(nxq::View reply) {
    takeMinutes(reply["t"]);
    state().minuteTimer.reset();
    util::log::info("游戏时间暂停计时");
}

void onResumed(nxq::View reply) {
    takeMinutes(reply["t"]);
    startCount();
    util::log::info("游戏时间开始计时");
}

void onNotice(helper::Notice notice) {
    if (notice == helper::ONLINE_STATE_CHANGED_LOGIN) {
        state().minutesSinceReport = 0;
        write(CMD_DAY);
    } else if (notice == helper::ONLINE_STATE_CHANGED_LOGOUT) {
        state().minuteTimer.reset();
    }
}

}  // namespace

std::int64_t getAvailableTime() {
    return state().minutesLeft;
}

void showTired() {
    ui::uihelper::createMessageBox("小洛珀，你已经很疲劳了，明天再来吧！");
}

bool refuseWhenTired() {
    if (getAvailableTime() > 0) return false;
    showTired();
    return true;
}

std::int64_t getCurrentTime() {
    const auto offset = state().clockOffset;
    // Uses the same rounding as the stored offset: with 3400, device time 9100 gives 12400.
    return offset ? *offset + localStamp() : engine::Clock::getInstance().wallMillis();
}

void startAvaliableTime() {
    if (helper::online()) write(CMD_RESUME);
}

void stopAvailableTime() {
    if (helper::online()) write(CMD_PAUSE);
}

bool isHoliday() {
    return state().holiday;
}

bool isOverHalfTime() {
    return state().minutesLeft <= allowance().half;
}

std::int64_t getOnlineTime() {
    // Minutes below 0 count as extra play: 180 less -5 is 185.
    return allowance().minutes - state().minutesLeft;
}

void send55_4() {
    write("55_4");
}

void send55_5() {
    write("55_5");
}

void start() {
    helper::setExtendMessageHandler(CMD_DAY, onDay);
    helper::setExtendMessageHandler(CMD_REPORT, onReported);
    helper::setExtendMessageHandler(CMD_PAUSE, onPaused);
    helper::setExtendMessageHandler(CMD_RESUME, onResumed);
    state().listener = helper::addSocketEventHandler(onNotice);
}

}  // namespace antiaddiction
