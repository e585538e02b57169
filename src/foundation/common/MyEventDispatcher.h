// Synchronous notification by event name.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Subscription.h"
#include "foundation/common/MyEvent.h"

/// A listener takes the event, or nothing. A dispatch walks the live list by position: a listener
/// added meanwhile is called too, and one that removes itself makes the walk skip the next.
class MyEventDispatcher {
public:
    MyEventDispatcher() = default;
    MyEventDispatcher(const MyEventDispatcher&) = delete;
    MyEventDispatcher& operator=(const MyEventDispatcher&) = delete;
    virtual ~MyEventDispatcher() = default;

    template <class Event, class Listener>
    engine::Subscription addEventListener(EventName<Event> name, Listener listener) {
        return add(keyOf<Event>(name), {}, adapt<Event>(std::move(listener)));
    }

    /// A member function is listed once per name: a second object is not added, and its handle
    /// is empty.
    template <class Event, class Object, class Method>
    engine::Subscription addEventListener(EventName<Event> name, Object* object, Method method) {
        const std::string key = keyOf<Event>(name);
        if (find(key, method)) return {};
        return add(key, method, adapt<Event>(std::bind_front(method, object)));
    }

    template <class Event, class Method>
    void removeEventListener(EventName<Event> name, Method method) {
        const std::string key = keyOf<Event>(name);
        if (const auto entry = find(key, method)) std::erase(*_listeners[key], entry);
    }

    template <class Event>
    bool hasEventListener(EventName<Event> name) const {
        return !listOf(keyOf<Event>(name)).empty();
    }

    template <std::derived_from<MyEvent> Event>
    void dispatchEvent(const Event& event) const {
        dispatch(keyOf<Event>(event.getName()), event);
    }

    void removeAllEventListeners();

protected:
    /// `type` is the event class's `TYPE`, or empty for a class without one.
    virtual std::string getKey(std::string_view type, std::string_view name) const;

private:
    using Handler = std::function<void(const MyEvent&)>;

    struct Entry {
        std::any method;
        Handler listener;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    template <class Event>
    std::string keyOf(std::string_view name) const {
        if constexpr (requires { Event::TYPE; }) return getKey(Event::TYPE, name);
        return getKey({}, name);
    }

    template <class Event, class Listener>
    static Handler adapt(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] const MyEvent& event) mutable {
            if constexpr (std::invocable<Listener&, const Event&>) {
                listener(dynamic_cast<const Event&>(event));
            } else {
                listener();
            }
        };
    }

    template <class Method>
    std::shared_ptr<Entry> find(const std::string& key, Method method) const {
        for (const auto& entry : listOf(key)) {
            const auto* listed = std::any_cast<Method>(&entry->method);
            if (listed && *listed == method) return entry;
        }
        return nullptr;
    }

    const List& listOf(const std::string& key) const;
    engine::Subscription add(const std::string& key, std::any method, Handler listener);
    void dispatch(const std::string& key, const MyEvent& event) const;

    std::map<std::string, std::shared_ptr<List>> _listeners;
};
