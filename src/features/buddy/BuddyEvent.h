// What the friends service tells the rest of the app on the bus.
#pragma once

#include <string>
#include <utility>

#include "features/buddy/Buddy.h"
#include "foundation/common/SynEventDispatcher.h"

namespace buddy {

struct BuddyEvent : MyEvent {
    static constexpr auto TYPE = SynEventType::BuddyEvent;
    static constexpr EventName<BuddyEvent> BUDDY_LIST_UPDATE{"onBuddyListUpdate"};
    static constexpr EventName<BuddyEvent> BUDDY_STATE_UPDATE{"onBuddyStateUpdate"};
    static constexpr EventName<BuddyEvent> BUDDY_ADDED{"onBuddyAdded"};
    static constexpr EventName<BuddyEvent> BUDDY_PERMISSION_UPDATE{"onBuddyPermission"};
    static constexpr EventName<BuddyEvent> READ_PERMISSION{"onReadPermission"};
    static constexpr EventName<BuddyEvent> BUDDY_REMOVE{"onBuddyRemove"};

    struct Subject {
        /// The friend who was added, or whose state changed.
        BuddyPtr b{};
        /// The addition settles no request in the player's list.
        bool re = false;
        /// The new request; null when a load has found an unread one.
        BuddyRequestPtr br{};
        /// The user name of the friend who was removed.
        std::string bn{};
    };

    BuddyEvent(std::string_view name, Subject about) : MyEvent(name), subject(std::move(about)) {}

    Subject subject;
};

}  // namespace buddy
