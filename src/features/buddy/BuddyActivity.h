// The HUD's door to the friends dialog. Its icon wears a badge while a friend request is unread.
#pragma once

#include "shell/activity/AbstractActivity.h"

namespace buddy {

class BuddyActivity : public AbstractActivity {
private:
    void _create(const ActivityParam& param) override;
    void _onStart() override { _icon.setEnabled(true); }
    void _start() override;
    void setUnread(bool unread);

    bool _hasUpdate = false;
};

}  // namespace buddy
