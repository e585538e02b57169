// The town's door to friend battles. While their dialog is closed it collects the invitations, and
// badges its building.
#pragma once

#include "shell/activity/AbstractActivity.h"

namespace pvp {

class PvpActivity : public AbstractActivity {
public:
    void onStart() override {}
    void start() override;
    void destory() override;

private:
    void _create(const ActivityParam& /*param*/) override { registerHandler(); }
    void registerHandler();
    /// An invitation that expires does not call it: the badge stays until the player has looked.
    void updateIcon() const;

    engine::Subscription _handler;
};

}  // namespace pvp
