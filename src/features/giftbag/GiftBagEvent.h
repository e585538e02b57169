// Told on the bus when the player has claimed a gift bag.
#pragma once

#include "foundation/common/SynEventDispatcher.h"

namespace giftbag {

class GiftBagEvent : public MyEvent {
public:
    static constexpr auto TYPE = SynEventType::GiftBagEvent;
    static constexpr EventName<GiftBagEvent> GAIN{"onGain"};

    enum class Key { dayGained = 1, weekGained = 2, monthGained = 3 };

    GiftBagEvent(EventName<GiftBagEvent> name, Key key) : MyEvent(name), _key(key) {}

    bool isDayGained() const { return _key == Key::dayGained; }
    bool isWeekGained() const { return _key == Key::weekGained; }
    bool isMonthGained() const { return _key == Key::monthGained; }

private:
    Key _key;
};

}  // namespace giftbag
