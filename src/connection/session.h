// Who is logged in, and over which connection. Nothing here is ever cleared: the next login
// overwrites it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "connection/message/ExtendMessageEncrypt.h"
#include "engine/Context.h"

class GameSocket;

struct Session : engine::Singleton<Session> {
    static constexpr int NO_ROOM = -1;

    /// May be a closed one, which ignores what is written.
    std::shared_ptr<GameSocket> socket;
    std::string userName;
    std::string nickName;
    std::optional<std::int64_t> userId;
    /// Negative at the account's first login.
    std::optional<std::int64_t> lastLoginTime;
    int activeRoomId = NO_ROOM;
    std::optional<ExtendMessageEncrypt> extMessageSeq;
};

inline Session& session() {
    return Session::getInstance();
}
