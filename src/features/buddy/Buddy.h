// A friend, and another player's request to become one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/vip/VipType.h"
#include "native/Value.h"

namespace buddy {

// Declared ahead so that the pointer alias exists before the class, whose parseInfo returns it.
class Buddy;
using BuddyPtr = std::shared_ptr<Buddy>;
using BuddyList = std::vector<BuddyPtr>;

// Handed around by shared pointer, so a change made through one holder, such as setOnline on a
// state push, shows for all the others.
class Buddy {
public:
    static BuddyPtr parseInfo(nxq::View row);
    /// Only an empty `cz` means offline; an absent one does not.
    static bool parseOnline(nxq::View row) { return row["cz"].text() != ""; }

    const std::string& getNickName() const { return _nickName; }
    /// The account number.
    const std::string& getUserName() const { return _userName; }
    // Empty when the row carried no integer type, which is not the same as a non-VIP.
    std::optional<vip::VipType> getVipType() const { return _vipType; }
    const std::optional<std::string>& getNickNameCard() const { return _nickNameCard; }
    const std::optional<std::string>& getGroup() const { return _group; }
    // Changes this object only; BuddyClient::setBuddyGroup is what tells the server.
    void setGroup(std::string group) { _group = std::move(group); }
    bool isOnline() const { return _online; }
    void setOnline(bool online) { _online = online; }

private:
    std::string _nickName;
    std::string _userName;
    std::optional<vip::VipType> _vipType;
    std::optional<std::string> _nickNameCard;
    std::optional<std::string> _group;
    bool _online = true;
};

class BuddyRequest;
using BuddyRequestPtr = std::shared_ptr<BuddyRequest>;
using BuddyRequestList = std::vector<BuddyRequestPtr>;

// Shared like Buddy: marking a request as read also marks it in the list it came from.
class BuddyRequest {
public:
    static BuddyRequestPtr parseInfo(nxq::View row);

    /// The two user names, joined by ":".
    const std::string& getKey() const { return _key; }
    const std::string& getMyUserName() const { return _myUserName; }
    // The half of the key after the colon. BuddyInfo finds the request to remove by this name.
    const std::string& getRequestUserName() const { return _requestUserName; }
    const std::string& getRequestNickName() const { return _requestNickName; }
    const std::optional<std::string>& getRequestDate() const { return _date; }
    bool isRead() const { return _read; }
    void setIsRead(bool read) { _read = read; }

private:
    // The text as received; the two user names are split from it once, in parseInfo, and kept
    // separately.
    std::string _key;
    std::string _myUserName;
    std::string _requestUserName;
    std::string _requestNickName;
    // Kept as received, neither parsed nor checked.
    std::optional<std::string> _date;
    bool _read = false;
};

}  // namespace buddy
