// The two screens of friend battles: the friends to challenge, and the invitations to accept.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "features/buddy/Buddy.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace pvp {

class PvpPanel : public PanelWithImages<PvpPanel> {
public:
    static constexpr std::array pngs{"pvp/Plist.png"};

    /// Loads the pictures, and then the friends.
    static void prepare(std::function<void()> done);

    explicit PvpPanel(Callback<> onClosed) : _onClosed(std::move(onClosed)) {}

private:
    void init() override;
    void dispose(bool /*closedByButton*/) override { _onClosed(); }
    void initInvitationButton(Node& button);
    void loadFriends();
    void showFriends(const buddy::BuddyList& friends);
    void fillCell(const Node& cell, const buddy::BuddyPtr& buddy);

    Callback<> _onClosed;
    Node* _layout = nullptr;
};

class InvitationPanel : public Panel {
private:
    void init() override;
    void showInvitations();

    Node* _layout = nullptr;
};

}  // namespace pvp
