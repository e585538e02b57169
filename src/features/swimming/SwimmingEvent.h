// What swimming tells its screens and the item-use dialogs, on a hub of its own.
#pragma once

#include <cstdint>

#include "engine/Context.h"
#include "foundation/common/MyEventDispatcher.h"

namespace swimming {

struct SwimmingEvent : MyEvent {
    using Name = EventName<SwimmingEvent>;

    static constexpr Name GAIN_EXPERIENCE{"gain_experience"};
    static constexpr Name LOGOUT{"logout"};
    static constexpr Name START_SWIMMING{"start_swimming"};
    /// Also at each logout, whether or not a pet was swimming.
    static constexpr Name END_SWIMMING{"end_swimming"};

    /// With `GAIN_EXPERIENCE`.
    static constexpr ParamKey<std::int64_t> EXP{"exp"};
    /// With `START_SWIMMING` and `END_SWIMMING`.
    static constexpr ParamKey<int> PET_ID{"petId"};

    using MyEvent::MyEvent;
};

class SwimmingEventDispatcher : public MyEventDispatcher,
                                public engine::Singleton<SwimmingEventDispatcher> {};

}  // namespace swimming
