/*
 * Parses a VIP record and works out the days left from its end date and the clock. The date is
 * read as a midnight in the device's time zone, and the count is made once, during the parse.
 */
#include "features/vip/VipInfo.h"

#include <ctime>

#include "engine/Clock.h"
#include "foundation/util/string.h"

namespace vip {
namespace {

using std::chrono::sys_seconds;

/// Reads "2026-3-10".
std::optional<sys_seconds> parseLocalMidnight(nxq::View date) {
    const auto parts = util::string::splitToInt<short>(date, "-");
    if (parts.size() < 3) return std::nullopt;

    std::tm local{};
    // The C calendar counts years from 1900 and months from 0, so "2026-3-10" becomes 126, 2 and
    // 10.
    local.tm_year = parts[0] - 1900;
    local.tm_mon = parts[1] - 1;
    local.tm_mday = parts[2];
    // A negative value lets mktime find out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    return sys_seconds(std::chrono::seconds(std::mktime(&local)));
}

// At 10:00 on the 7th with an end date of the 10th, 62 hours lie ahead: two whole days plus 2
// gives 4, the 7th to the 10th.
int daysLeft(sys_seconds endDate) {
    const auto now = floor<std::chrono::seconds>(engine::Clock::getInstance().wallTime());
    const auto ahead = endDate - now;
    // Today and the end date itself both count.
    if (ahead > 0s) return static_cast<int>(ahead / 24h) + 2;
    // The end date's midnight has passed, but the membership runs for the 24 hours that follow it.
    return ahead >= -24h ? 1 : -1;
}

}  // namespace

VipInfo VipInfo::parseInfo(nxq::View info) {
    VipInfo record;
    record._userName = info["n"].text().value_or("");
    if (const auto type = info["t"].integer()) record._type = VipType{*type};
    record._level = info["l"].integer();
    record._score = info["s"].int64();
    record._detail = info["d"].int64();
    record._endDate = parseLocalMidnight(info["e"]);
    // Without a readable end date the days left stay empty too.
    if (record._endDate) record._leftDay = daysLeft(*record._endDate);
    return record;
}

}  // namespace vip
