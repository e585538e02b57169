// The two sign-in states that the server keeps: the week's and the month's.
#pragma once

#include <string>

#include "native/Value.h"

namespace sign {

/// The seven sign-ins of the week.
class SignInfo {
public:
    static SignInfo build(nxq::View reply);

    /// Today's sign-in is taken.
    bool hasSign() const { return _hasSign; }
    /// The sign-ins of this week so far, 0 to 7.
    int thisWeekCount() const { return _thisWeekCount; }

    // Kept as the server sent them; no screen shows these.
    int activeDay() const { return _activeDay; }
    bool hasGainPreWeekPrize() const { return _hasGainPreWeekPrize; }
    int preWeekCount() const { return _preWeekCount; }

    void onSigned() {
        _hasSign = true;
        ++_thisWeekCount;
    }

private:
    int _activeDay = 0;
    bool _hasSign = false;
    bool _hasGainPreWeekPrize = false;
    int _thisWeekCount = 0;
    int _preWeekCount = 0;
};

/// The claims of the month's grid of 28 days.
class MonthSignInfo {
public:
    static MonthSignInfo build(nxq::View reply);

    /// The days claimed this month, 0 to 28.
    int allGainPrize() const { return _allGainPrize; }
    /// Today's claim is taken.
    bool todayGainPrize() const { return _todayGainPrize; }

    // Kept as the server sent them; no screen shows these.
    const nxq::Value& hasGodRaceChance() const { return _hasGodRaceChance; }
    int todayIndex() const { return _todayIndex; }
    const nxq::Value& wk() const { return _wk; }

    void onClaimed() {
        _todayGainPrize = true;
        ++_allGainPrize;
    }

private:
    int _allGainPrize = 0;
    nxq::Value _hasGodRaceChance;
    bool _todayGainPrize = false;
    int _todayIndex = 0;
    nxq::Value _wk;
};

}  // namespace sign
