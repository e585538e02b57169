/*
 * Turns reply rows into shared Buddy and BuddyRequest objects; missing names become empty strings,
 * while other absent texts stay nullopt.
 */
#include "features/buddy/Buddy.h"

#include "foundation/util/string.h"

namespace buddy {

BuddyPtr Buddy::parseInfo(nxq::View row) {
    auto buddy = std::make_shared<Buddy>();
    buddy->_nickName = row["nn"].text().value_or("");
    buddy->_userName = row["n"].text().value_or("");
    if (const auto type = row["v"].integer()) buddy->_vipType = vip::VipType{*type};
    buddy->_nickNameCard = row["nnc"].text();
    buddy->_group = row["g"].text();
    buddy->_online = parseOnline(row);
    return buddy;
}

BuddyRequestPtr BuddyRequest::parseInfo(nxq::View row) {
    auto names = util::string::split(row["k"], ":");
    // Guarantees both halves exist, even for a missing key or one without a colon: "a:b" gives a
    // as the player's own name and b as the requester's.
    names.resize(2);

    auto request = std::make_shared<BuddyRequest>();
    request->_key = row["k"].text().value_or("");
    request->_myUserName = names[0];
    request->_requestUserName = names[1];
    request->_requestNickName = row["rnn"].text().value_or("");
    request->_date = row["d"].text();
    request->_read = row["r"].truthy();
    return request;
}

}  // namespace buddy
