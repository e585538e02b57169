#include "features/sign/SignInfo.h"

#include <vector>

#include "foundation/util/string.h"

namespace sign {
namespace {

/// `sd` is "this week,last week". Each piece stands on its own, so that a damaged first one does
/// not pass for the second.
int countAt(const std::vector<std::string>& counts, std::size_t index) {
    if (index >= counts.size()) return 0;
    return nxq::toInteger<int>(nxq::parseNumber(counts[index])).value_or(0);
}

}  // namespace

SignInfo SignInfo::build(nxq::View reply) {
    SignInfo info;
    info._activeDay = reply["ays"].integer().value_or(0);
    // Only the text "1": neither "0" nor the number 1 is signed.
    info._hasSign = reply["hs"].raw() == "1";
    info._hasGainPreWeekPrize = reply["hg"].raw() == "1";
    const auto counts = util::string::split(reply["sd"], ",");
    info._thisWeekCount = countAt(counts, 0);
    info._preWeekCount = countAt(counts, 1);
    return info;
}

MonthSignInfo MonthSignInfo::build(nxq::View reply) {
    MonthSignInfo info;
    info._allGainPrize = reply["agp"].integer().value_or(0);
    info._hasGodRaceChance = reply["hgr"].raw();
    info._todayGainPrize = reply["tgp"].truthy();
    info._todayIndex = reply["ti"].integer().value_or(0);
    info._wk = reply["wk"].raw();
    return info;
}

}  // namespace sign
