// Tells the bus that a use dialog has closed.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/common/SynEventDispatcher.h"

namespace props {

struct UsePropsEvent : MyEvent {
    static constexpr auto TYPE = SynEventType::UsePropsEvent;
    static constexpr EventName<UsePropsEvent> _FINISH{"finish"};
    static constexpr ParamKey<std::int64_t> NUM{"n"};

    UsePropsEvent(std::string_view name, std::int64_t num)
        : MyEvent(name, Params().set(NUM, num)) {}

    /// How many of the dialog's item are left.
    std::int64_t getNum() const { return getParams()->get(NUM); }
};

}  // namespace props
