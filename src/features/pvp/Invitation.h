// The invitations to a friend battle that await the player's answer.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Signal.h"
#include "foundation/common/EntryMap.h"
#include "native/Value.h"

namespace pvp {

/// How long either side keeps an unanswered invitation.
constexpr std::chrono::seconds INVITATION_LIFETIME{30};

/// One invitation push.
struct Invitation {
    enum class State { INVITED = 1, REFUSED = 2, WITHDRAWN = 3 };

    static Invitation parse(nxq::View push);

    std::optional<State> state;
    /// Of the other player.
    std::string userName;
    std::string nickName;
    /// `vi` and `md` just as they came. Only the server knows their meaning, and wants them back.
    nxq::Value terms = nxq::Value::object();
};

/// It outlives the dialog, and is emptied by a kick-out.
class InviteList : public engine::Singleton<InviteList> {
public:
    InviteList();

    /// Lists a new invitation or removes a withdrawn one.
    void follow(const Invitation& push);
    /// A second invitation of one player is ignored, and does not prolong the first.
    void insertPvpInviteList(const Invitation& invitation);
    void removePvpInviteList(const std::string& userName);

    int getInviteListCount() const { return _listed.size(); }
    /// The oldest first.
    std::vector<Invitation> getInvitations() const;

    engine::Signal<> changed;

private:
    struct Listed {
        Invitation invitation;
        engine::Subscription expiry;
    };

    EntryMap<std::string, Listed> _listed;
    engine::Subscription _kickOut;
};

}  // namespace pvp
