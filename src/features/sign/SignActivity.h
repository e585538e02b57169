// The HUD's sign-in icon. At the start of the town it opens the sign screen by itself while a
// sign-in is still open, and its prompt stays until both are done.
#pragma once

#include "features/sign/SignEvent.h"
#include "features/sign/view/SignPanel.h"
#include "shell/activity/AbstractActivity.h"

namespace sign {

class SignActivity : public AbstractActivity {
    void _create(const ActivityParam& param) override;
    void _onStart() override;
    void _start() override;
    void destory() override;

    void onSign(const SignEvent& event);

    bool _daySigned = false;
    bool _monthSigned = false;
    engine::Subscription _onSign;
    /// Chosen once, at the start.
    SignPanel::Tab _tab = SignPanel::Tab::DAY;
};

}  // namespace sign
