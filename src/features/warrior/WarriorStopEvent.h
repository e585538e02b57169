// Tells the bus that the tower's automatic run is over and its pets are free again.
#pragma once

#include "foundation/common/SynEventDispatcher.h"

namespace warrior {

struct WarriorStopEvent : MyEvent {
    static constexpr auto TYPE = SynEventType::WarriorStopEvent;
    static constexpr EventName<WarriorStopEvent> STOP{"onStop"};

    using MyEvent::MyEvent;
};

}  // namespace warrior
