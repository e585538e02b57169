// The gift icon of the HUD: it carries a prompt while a bag can be claimed, and opens the screen
// of the player's kind.
#pragma once

#include <optional>

#include "features/vip/VipInfo.h"
#include "shell/activity/AbstractActivity.h"

namespace giftbag {

class GiftBagActivity : public AbstractActivity {
private:
    enum class Screen { NO_VIP, VIP };

    void _create(const ActivityParam& param) override;
    void _onStart() override;
    /// Does nothing until the VIP record has come.
    void _start() override;

    void onVipInfo(const vip::VipInfo& info);
    void onGain();

    std::optional<Screen> _screen;
    std::optional<vip::VipInfo> _info;
};

}  // namespace giftbag
