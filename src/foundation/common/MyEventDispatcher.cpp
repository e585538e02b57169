/*
 * Keeps one list of shared entries per key. add appends an entry and returns a handle that can
 * take it out again, and dispatch calls the entries in the order they were added. Lists and
 * entries are held by shared pointers because either may be dropped in the middle of a walk.
 */
#include "foundation/common/MyEventDispatcher.h"

#include <utility>

void MyEventDispatcher::removeAllEventListeners() {
    // Each list is emptied too, which ends a walk that is under way.
    for (const auto& [key, list] : std::exchange(_listeners, {})) std::exchange(*list, {});
}

std::string MyEventDispatcher::getKey(std::string_view /*type*/, std::string_view name) const {
    return std::string(name);
}

const MyEventDispatcher::List& MyEventDispatcher::listOf(const std::string& key) const {
    static const List NONE;
    const auto found = _listeners.find(key);
    return found == _listeners.end() ? NONE : *found->second;
}

engine::Subscription MyEventDispatcher::add(const std::string& key, std::any method,
                                            Handler listener) {
    auto& list = _listeners[key];
    if (!list) list = std::make_shared<List>();
    list->push_back(std::make_shared<Entry>(Entry{std::move(method), std::move(listener)}));

    return engine::Subscription(
        [source = std::weak_ptr(list), added = std::weak_ptr(list->back())] {
            // Both pointers are weak, so a handle may outlive the dispatcher: with the list gone
            // there is nothing to erase.
            if (const auto listed = source.lock()) std::erase(*listed, added.lock());
        });
}

void MyEventDispatcher::dispatch(const std::string& key, const MyEvent& event) const {
    const auto found = _listeners.find(key);
    if (found == _listeners.end()) return;

    // A listener may remove itself, grow the list or destroy the dispatcher.
    const std::shared_ptr<List> list = found->second;
    for (std::size_t position = 0; position < list->size();) {
        // The copy keeps the entry alive while it runs. If the one at 0 removes itself, the next
        // moves to 0 and the walk goes on at 1.
        const auto entry = (*list)[position++];
        entry->listener(event);
    }
}
