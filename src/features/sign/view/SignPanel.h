// The sign screen: a tab for the week's seven sign-ins and one for the month's grid, over one
// container that each switch fills anew.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "features/vip/VipInfo.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"

namespace sign {

class SignPanel : public PanelWithImages<SignPanel> {
public:
    enum class Tab { DAY = 1, MONTH = 2 };

    static constexpr std::array pngs{"activity/sign/sign.png", "activity/sign/sign2.png",
                                     "activity/sign/sign3.png",
                                     "activity/sign/baseplate_dibang.png"};

    /// Loads the pictures, then the player's VIP record, which the month tab reads.
    static void prepare(std::function<void()> done);

    explicit SignPanel(Tab tab) : _tab(tab) {}

    void day();
    void month();

private:
    void init() override;

    Tab _tab;
    ButtonGroup _tabs;
    engine::Node* _container = nullptr;
    std::optional<vip::VipInfo> _vipInfo;
};

}  // namespace sign
