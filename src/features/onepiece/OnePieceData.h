// The client's state of the sea route: today's counts, the player's own boat with the timer that
// watches for its arrival, and the boats that can be robbed. It lives for the run; each login and
// each opening of the main panel loads it anew.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Context.h"
#include "engine/Subscription.h"
#include "features/onepiece/records.h"

namespace onepiece {

class OnePieceData : public engine::Singleton<OnePieceData> {
public:
    /// The server's clock, in milliseconds.
    static std::int64_t getNowTime();

    // Both take a reply to "57_A". The first starts afresh; the second adds to the list of boats.
    void initData(nxq::View reply);
    void updateOtherData(nxq::View reply);

    void addMyBoat(const Boat& boat);
    /// Back to having no boat out, with no arrival to come.
    void dropMyBoat();

    bool isSailing() const { return _isSailing; }
    void setIsSailing(bool sailing) { _isSailing = sailing; }
    /// The boat has arrived and is not yet collected. This outranks `isSailing`.
    bool isFinishSail() const { return _isFinishSail; }
    void setIsFinishSail(bool finished) { _isFinishSail = finished; }

    int sailTimes() const { return _day.sailTimes; }
    void setSailTimes(int times) { _day.sailTimes = times; }
    int robTimes() const { return _day.robTimes; }
    void setRobTimes(int times) { _day.robTimes = times; }
    std::optional<std::int64_t> nextRobTime() const { return _day.nextRobTime; }
    void setNextRobTime(std::int64_t time) { _day.nextRobTime = time; }

    int myBoatLv() const { return _myBoat.type; }
    std::int64_t myEndTime() const { return _myBoat.endTime; }
    bool myIsPirate() const { return _myBoat.pirate; }
    /// Rounded up, and at most a nominal trip. None once the arrival time has passed.
    std::optional<int> secondsToArrival() const;

    const std::vector<OtherBoat>& others() const { return _others; }
    std::int64_t lastGetInfoTime() const { return _lastGetInfoTime; }

private:
    void checkArrival();

    bool _isSailing = false;
    bool _isFinishSail = false;
    DayRecord _day;
    Boat _myBoat;
    std::vector<OtherBoat> _others;
    std::int64_t _lastGetInfoTime = 0;
    engine::Subscription _timer;
};

}  // namespace onepiece
