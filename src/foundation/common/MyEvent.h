// A notice inside the app: a name with an optional table of values. Subclasses add their names, as
// `EventName` constants, and typed fields of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/common/Params.h"

class MyEvent {
public:
    explicit MyEvent(std::string_view name, std::optional<Params> params = std::nullopt)
        : _name(name), _params(std::move(params)) {}
    virtual ~MyEvent() = default;

    const std::string& getName() const { return _name; }
    const std::optional<Params>& getParams() const { return _params; }

private:
    std::string _name;
    std::optional<Params> _params;
};

/// A name that knows the class of its events, so that a listener needs no cast.
template <class Event = MyEvent>
struct EventName {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
};
