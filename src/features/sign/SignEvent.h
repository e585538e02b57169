// Tells the bus that a sign-in tab has signed the week or claimed the month's day.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "foundation/common/SynEventDispatcher.h"

namespace sign {

class SignEvent : public MyEvent {
public:
    static constexpr auto TYPE = SynEventType::SignEvent;
    static constexpr EventName<SignEvent> SIGN{"onSign"};

    enum class Key { daySigned = 1, monthSigned = 2 };

    SignEvent(std::string_view name, Key key, std::optional<Params> params = std::nullopt)
        : MyEvent(name, std::move(params)), _key(key) {}

    bool isDaySigned() const { return _key == Key::daySigned; }
    bool isMonthSigned() const { return _key == Key::monthSigned; }

private:
    Key _key;
};

}  // namespace sign
