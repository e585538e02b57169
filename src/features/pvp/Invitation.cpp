/*
 * Turns pushes into invitations and keeps the open ones by user name, each with its own expiry
 * timer. `follow` leads a push to an insert or a removal, and both emit `changed` only when the
 * list has really changed.
 */
#include "features/pvp/Invitation.h"

#include "connection/message/helper.h"
#include "foundation/util/log.h"
#include "foundation/util/timer.h"

namespace pvp {

Invitation Invitation::parse(nxq::View push) {
    Invitation invitation;
    // Without a number the state stays empty. An unlisted number, such as 7, is stored but matches
    // no branch of `follow`, so both are ignored.
    if (const auto state = push["s"].integer()) invitation.state = State{*state};
    invitation.userName = push["u"].text().value_or("");
    invitation.nickName = push["n"].text().value_or("");
    for (const char* key : {"vi", "md"}) {
        if (push[key].present()) invitation.terms[key] = push[key].raw();
    }
    return invitation;
}

InviteList::InviteList()
    : _kickOut(message::helper::addSocketEventHandler(message::helper::ONLINE_STATE_CHANGED_KICKOUT,
                                                      [this] { _listed.clear(); })) {}

void InviteList::follow(const Invitation& push) {
    if (push.state == Invitation::State::INVITED) {
        util::log::debug("pvp invite by friend");
        insertPvpInviteList(push);
    } else if (push.state == Invitation::State::WITHDRAWN) {
        util::log::debug("pvp cancel by friend");
        removePvpInviteList(push.userName);
    }
}

void InviteList::insertPvpInviteList(const Invitation& invitation) {
    const std::string userName = invitation.userName;
    if (_listed.contains(userName)) return;
    const auto expire = [this, userName] { removePvpInviteList(userName); };
    // The entry owns its timer, so an invitation removed early takes the timer along, and a later
    // one from the same player gets its full 30 seconds.
    _listed.push(userName, {invitation, util::timer::after(INVITATION_LIFETIME, expire)});
    changed.emit();
}

void InviteList::removePvpInviteList(const std::string& userName) {
    // A withdrawal that comes after the invitation was accepted or has expired finds nothing, and
    // causes no redraw.
    if (_listed.remove(userName)) changed.emit();
}

std::vector<Invitation> InviteList::getInvitations() const {
    std::vector<Invitation> invitations;
    for (const auto& [userName, listed] : _listed) invitations.push_back(listed.invitation);
    return invitations;
}

}  // namespace pvp
