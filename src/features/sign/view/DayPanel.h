// The week's tab: seven slots, stamped one by one as the player signs in on each day.
#pragma once

#include <string_view>

#include "engine/ui/Widget.h"
#include "features/sign/view/SignTab.h"

namespace sign {

class DayPanel : public SignTab {
public:
    static constexpr int SLOTS = 7;

    explicit DayPanel(const engine::Node& container) : SignTab(container) {}

    void loadInfo();
    void sign();
    static std::string_view getSignedIcon(int slot);

private:
    void init() override;
    void onSigned();
    /// Only the slots that exist.
    void stamp(int slot);

    engine::Node* _main = nullptr;
    engine::Widget* _signButton = nullptr;
};

}  // namespace sign
