// General bus events that tell of one changed property.
#pragma once

#include <string>
#include <utility>

#include "foundation/common/SynEventDispatcher.h"
#include "native/Value.h"

// Packs a property name with its old and new values into the event's parameters, so listeners can
// read them through the getters or by key. The constructor fills all three, which is why the
// getters use the parameters without testing for them. The derived events add only a type and
// event names.
class ChangeEvent : public MyEvent {
public:
    static constexpr ParamKey<std::string> PROPERTY{"property"};
    // The key is the literal "orginalValue", so code that looks it up by string must use the same
    // spelling.
    static constexpr ParamKey<nxq::Value> ORIGINAL_VALUE{"orginalValue"};
    static constexpr ParamKey<nxq::Value> NEW_VALUE{"newValue"};

    ChangeEvent(std::string_view name, std::string property, nxq::Value from, nxq::Value to)
        : MyEvent(name, Params()
                            .set(PROPERTY, std::move(property))
                            .set(ORIGINAL_VALUE, std::move(from))
                            .set(NEW_VALUE, std::move(to))) {}

    const std::string& getProperty() const { return getParams()->get(PROPERTY); }
    // Gives a view of the value stored in the event, so a listener that needs it later should keep
    // its own copy.
    nxq::View getOrgValue() const { return getParams()->get(ORIGINAL_VALUE); }
    nxq::View getNewValue() const { return getParams()->get(NEW_VALUE); }
};

// Inherits the constructor, so the sender picks which of the names to dispatch under.
struct PropertyChangeEvent : ChangeEvent {
    static constexpr auto TYPE = SynEventType::PropertyChangeEvent;
    static constexpr EventName<PropertyChangeEvent> onPropertyChanged{"onPropertyChanged"};
    static constexpr EventName<PropertyChangeEvent> _NAME{"PropertyChangeEvent"};

    using ChangeEvent::ChangeEvent;
};

// One type covers three happenings, and the event's name tells them apart.
struct ChangeableCollectionEvent : ChangeEvent {
    using Name = EventName<ChangeableCollectionEvent>;

    static constexpr auto TYPE = SynEventType::ChangeableCollectionEvent;
    static constexpr Name onAddObject{"onAddObject"};
    static constexpr Name onRemoveObject{"onRemoveObject"};
    static constexpr Name onObjectPropertyChanged{"onObjectPropertyChanged"};

    using ChangeEvent::ChangeEvent;
};
