// A message that reached the player while offline, and the event that announces one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "foundation/common/SynEventDispatcher.h"

namespace user {

// Gives the offline message its shape and wraps it in an event for the bus. The numbers of the
// types are those found in the message rows, so they must not be renumbered.
enum class MessageType {
    sysNoify = 1,
    INNER_TEST_GIFT = 2,
    inviteUserOnline = 4,
    addBuddy = 5,
    addBuddySuccess = 6,
    privateMessage = 8,
    FRIEND_INVITE = 23,
    FRIEND_BEVIP = 24,
    VIPINVITE = 29,
    MASTER_APPRENTICE = 35,
};

struct OfflineMessage {
    // Empty when the row carried no type number. A number that has no enumerator is still held as
    // it came.
    std::optional<MessageType> msgType;
    std::string sender;
    std::string content;
    std::string msgDate;
    std::optional<std::int64_t> msgId;
};

class OfflineMsgEvent : public MyEvent {
public:
    static constexpr auto TYPE = SynEventType::OfflineMsgEvent;
    static constexpr EventName<OfflineMsgEvent> onGetMessage{"onGetMessage"};
    static constexpr EventName<OfflineMsgEvent> onGetAllMessages{"onGetAllMessages"};

    // The message may be left out, for an event whose name says enough. The event takes the
    // message by value and owns it.
    explicit OfflineMsgEvent(std::string_view name, std::optional<OfflineMessage> msg = {})
        : MyEvent(name), _msg(std::move(msg)) {}

    const std::optional<OfflineMessage>& getMsg() const { return _msg; }

private:
    std::optional<OfflineMessage> _msg;
};

}  // namespace user
