// The player's offline messages, and the user names of known nicknames, for the current connection.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "connection/cache/caches.h"
#include "engine/Context.h"
#include "features/user/OfflineMessage.h"

namespace user {

class UserService : public engine::Singleton<UserService> {
public:
    using Messages = std::vector<OfflineMessage>;

    /// A fetch announces each message on the bus. Of several callers that wait, only the last is
    /// answered.
    void getOfflineMsg(Callback<const Messages&> callback = nullptr);

    void setNick2UserName(const std::string& nickName, const std::string& userName);
    std::optional<std::string> getUserNameByNick(const std::string& nickName) const;

private:
    Online<Messages> _messages;
    Online<std::map<std::string, std::string>> _userNames;
};

}  // namespace user
