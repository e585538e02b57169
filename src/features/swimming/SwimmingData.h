// The day's swimming time, the suits owned and the swim under way. It follows the server's pushes,
// and ends a swim by itself when the pet is no longer free or the connection is lost.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Context.h"
#include "features/swimming/SwimmingEvent.h"
#include "foundation/bit.h"
#include "foundation/common/Guard.h"
#include "native/Value.h"

namespace swimming {

/// Suits are numbered from 1.
constexpr int SUIT_COUNT = 4;

class SwimmingData : public engine::Singleton<SwimmingData>, Guarded {
public:
    SwimmingData();

    /// Takes the reply of `SwimmingClient::getInitInfo`.
    void initData(nxq::View reply);
    bool isInit() const { return _isInit; }
    void setIsInit(bool isInit) { _isInit = isInit; }

    bool isSwimming() const { return _isSwimming; }
    void setIsSwimming(bool isSwimming) { _isSwimming = isSwimming; }
    /// 0 for none. Like the suit, it may outlast the swim: ask `isSwimming` first.
    int swimPetId() const { return _swimPetId; }
    void setSwimPetId(int petId) { _swimPetId = petId; }
    int swimClothId() const { return _swimClothId; }
    void setSwimClothId(int suit) { _swimClothId = suit; }

    /// The seconds left today, as the server last told.
    std::int64_t availableTime() const { return _availableTime; }
    void setAvailabelTime(std::int64_t seconds) { _availableTime = seconds; }
    std::optional<std::int64_t> totalTime() const { return _totalTime; }
    void setTotalTime(std::optional<std::int64_t> seconds) { _totalTime = seconds; }
    /// Of the day's total, rounded up: 0 to 100, and 0 without a total.
    int percentOfDay(std::int64_t seconds) const;

    bool isClothBought(int suit) const { return (_boughtClothIds & maskOf(suit)) != 0; }
    void setClothBought(int suit) { _boughtClothIds |= maskOf(suit); }

    nxq::View isDoubleExp() const { return _doubleExp; }
    nxq::View canBuyTime() const { return _canBuyTime; }

    // For when the server has agreed.

    void onJoined(int suit, int petId);
    void onLeft(std::int64_t secondsLeft);

    void sendStartSwimming() const { announce(SwimmingEvent::START_SWIMMING); }
    void sendEndSwimming() const { announce(SwimmingEvent::END_SWIMMING); }

private:
    static constexpr bit::Word maskOf(int suit) { return bit::_lshift(1, suit - 1); }

    void announce(SwimmingEvent::Name name) const;
    void onGainExperience(nxq::View push);
    void onPetTaken(int petId);
    void onConnectionLost();
    void reset();

    bool _isInit = false;
    bool _isSwimming = false;
    int _swimClothId = 0;
    int _swimPetId = 0;
    std::int64_t _availableTime = 0;
    std::optional<std::int64_t> _totalTime;
    bit::Word _boughtClothIds = 0;
    nxq::Value _doubleExp;
    nxq::Value _canBuyTime;
};

}  // namespace swimming
