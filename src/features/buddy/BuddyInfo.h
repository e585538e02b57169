// The friends and the friend requests of one load.
#pragma once

#include <string>

#include "features/buddy/Buddy.h"
#include "foundation/common/EntryMap.h"

namespace buddy {

class BuddyInfo {
public:
    void setData(nxq::View reply);

    void addBuddy(const BuddyPtr& buddy) { _buddies.push(buddy->getUserName(), buddy); }
    void deleteBuddy(const std::string& userName) { _buddies.remove(userName); }
    /// Those online first, and otherwise in the order of arrival.
    BuddyList getBuddyList() const;
    /// Null for a stranger.
    BuddyPtr getBuddyByName(const std::string& userName) const { return _buddies.get(userName); }
    int getBuddyNum() const { return _buddies.size(); }

    const BuddyRequestList& getBuddyPermissionList() const { return _requests; }
    /// Looks at the newest request only.
    bool hasUnReadPermission() const { return !_requests.empty() && !_requests.front()->isRead(); }
    void readPermission();
    void addBuddyPermission(const BuddyRequestPtr& request);
    /// Removes the first request of that player.
    void removeBuddyPermission(const std::string& userName);

private:
    EntryMap<std::string, BuddyPtr> _buddies;
    BuddyRequestList _requests;
};

}  // namespace buddy
