/*
 * Keeps the sea route's state in step with the server's replies and clock. `initData` resets and
 * reloads everything, `updateOtherData` extends the list of boats, and a timer checks each second
 * whether the player's boat is in.
 */
#include "features/onepiece/OnePieceData.h"

#include <algorithm>
#include <chrono>

#include "connection/session.h"
#include "connection/time/antiaddiction.h"
#include "features/onepiece/OnePieceConfig.h"
#include "features/onepiece/OnePieceEvent.h"
#include "foundation/util/timer.h"

namespace onepiece {
namespace {

constexpr int MOST_ROBS_OF_A_BOAT = 2;

// A boat is still out in the very millisecond of its end time.
bool hasArrived(const Boat& boat) {
    return boat.endTime < OnePieceData::getNowTime();
}

// The look-up comes last, so it logs an unknown type only for boats that pass the other tests.
bool isTarget(const OtherBoat& boat) {
    return boat.owner != session().nickName && boat.type != BoatType::GOLDEN_WHALE &&
           OnePieceConfig::find(boat.type);
}

}  // namespace

std::int64_t OnePieceData::getNowTime() {
    return antiaddiction::getCurrentTime();
}

void OnePieceData::initData(nxq::View reply) {
    // Must come before `addMyBoat`, whose flags and timer it would otherwise wipe out.
    dropMyBoat();
    _day = DayRecord::parse(reply["u"]);
    if (const nxq::View mine = reply["u"]["n"]; mine.present()) addMyBoat(Boat::parse(mine));
    _others.clear();
    updateOtherData(reply);
}

void OnePieceData::updateOtherData(nxq::View reply) {
    _lastGetInfoTime = getNowTime();
    for (const nxq::View record : reply["sl"].items()) {
        if (OtherBoat boat(record); isTarget(boat)) _others.push_back(std::move(boat));
    }
    // Goes over the whole list, so boats from earlier replies also leave once they arrive.
    std::erase_if(_others, [](const OtherBoat& boat) {
        return hasArrived(boat) || boat.timesRobbed >= MOST_ROBS_OF_A_BOAT;
    });
}

void OnePieceData::addMyBoat(const Boat& boat) {
    // Such a boat needs no timer, and its record is not stored.
    if (hasArrived(boat)) {
        _isFinishSail = true;
        return;
    }
    _isSailing = true;
    _myBoat = boat;
    _timer = util::timer::every(1s, [this] { checkArrival(); });
}

void OnePieceData::dropMyBoat() {
    _isSailing = false;
    _isFinishSail = false;
    _timer.reset();
}

std::optional<int> OnePieceData::secondsToArrival() const {
    if (hasArrived(_myBoat)) return std::nullopt;
    const std::chrono::milliseconds left(_myBoat.endTime - getNowTime());
    const std::chrono::seconds most(OnePieceConfig::totalTime);
    // With 1500 ms left this gives 2, and with 2,000,000 ms it gives 900 instead of 2000.
    return static_cast<int>(std::min(std::chrono::ceil<std::chrono::seconds>(left), most).count());
}

void OnePieceData::checkArrival() {
    if (!hasArrived(_myBoat)) return;
    // Set before the event, so listeners already see the arrival. Stopping the timer keeps the
    // event to one per boat.
    _isFinishSail = true;
    _timer.reset();
    OnePieceEventDispatcher::getInstance().updateIcon(true);
}

}  // namespace onepiece
