/*
 * Fetches the offline messages once and then answers from the cache, and keeps a map from nickname
 * to user name. A reply is parsed row by row, each kept message is announced on the bus, and the
 * whole list goes to the caller and then into the cache.
 */
#include "features/user/UserService.h"

#include "features/user/UserClient.h"

namespace user {
namespace {

// Not one of the enumerators: a row with this type stands for no message and is dropped.
constexpr MessageType NO_MESSAGE{-1};

OfflineMessage parseMessage(nxq::View row) {
    const auto type = row["t"].integer();
    return {.msgType = type ? std::optional(MessageType{*type}) : std::nullopt,
            .sender = row["s"].text().value_or(""),
            .content = row["c"].text().value_or(""),
            .msgDate = row["d"].text().value_or(""),
            .msgId = row["i"].int64()};
}

}  // namespace

void UserService::getOfflineMsg(Callback<const Messages&> callback) {
    // A cached list is handed over without announcing its messages again.
    if (const Messages* cached = _messages.get()) return callback(*cached);

    UserClient::getOfflineMsg([this, callback](nxq::View reply) {
        Messages messages;
        for (nxq::View row : reply["msgList"].items()) {
            const OfflineMessage message = parseMessage(row);
            // A row with no type at all is not equal to -1, so it is kept.
            if (message.msgType == NO_MESSAGE) continue;
            messages.push_back(message);
            bus().dispatchEvent(OfflineMsgEvent(OfflineMsgEvent::onGetMessage, message));
        }
        // Must come before the put, which moves the list away.
        callback(messages);
        _messages.put(std::move(messages));
    });
}

void UserService::setNick2UserName(const std::string& nickName, const std::string& userName) {
    if (auto* names = _userNames.get()) {
        (*names)[nickName] = userName;
    } else {
        _userNames.put({{nickName, userName}});
    }
}

std::optional<std::string> UserService::getUserNameByNick(const std::string& nickName) const {
    const auto* names = _userNames.get();
    // No map yet and an unknown nickname both answer none.
    if (!names || !names->contains(nickName)) return std::nullopt;
    return names->at(nickName);
}

}  // namespace user
