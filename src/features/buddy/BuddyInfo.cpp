/*
 * Holds one load's friends by user name and its requests in a list whose front counts as the
 * newest.
 */
#include "features/buddy/BuddyInfo.h"

#include <algorithm>

namespace buddy {

void BuddyInfo::setData(nxq::View reply) {
    for (nxq::View row : reply["bl"].items()) addBuddy(Buddy::parseInfo(row));
    // Keeps the reply's order, so hasUnReadPermission judges by the reply's first request.
    for (nxq::View row : reply["br"].items()) _requests.push_back(BuddyRequest::parseInfo(row));
}

BuddyList BuddyInfo::getBuddyList() const {
    BuddyList list = _buddies.values();
    // Reorders a copy of the pointers; the stored order stays untouched.
    std::ranges::stable_partition(list, &Buddy::isOnline);
    return list;
}

void BuddyInfo::readPermission() {
    for (const BuddyRequestPtr& request : _requests) request->setIsRead(true);
}

void BuddyInfo::addBuddyPermission(const BuddyRequestPtr& request) {
    // Goes to the front because hasUnReadPermission looks only there.
    _requests.insert(_requests.begin(), request);
}

void BuddyInfo::removeBuddyPermission(const std::string& userName) {
    const auto found = std::ranges::find(_requests, userName, &BuddyRequest::getRequestUserName);
    if (found != _requests.end()) _requests.erase(found);
}

}  // namespace buddy
