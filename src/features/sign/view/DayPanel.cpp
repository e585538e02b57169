/*
 * Loading stamps the slots up to the week's count and sets `_next` to the one after them, without
 * which `sign` sends nothing. A successful sign-in stamps that slot, moves `_next` on and disables
 * the button.
 */
#include "features/sign/view/DayPanel.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "features/sign/MonthDays.h"
#include "foundation/ui/uihelper.h"

namespace sign {
namespace {

constexpr std::array<NumberedFrame, 3> STAMPS{{
    {1, "activity/sign/signed1.png"},
    {4, "activity/sign/signed4.png"},
    {5, "activity/sign/signed2.png"},
}};

}  // namespace

// Slots 2, 3, 6 and 7 have no entry and share the fallback picture.
std::string_view DayPanel::getSignedIcon(int slot) {
    return findFrame(STAMPS, slot).value_or("activity/sign/signed3.png");
}

void DayPanel::init() {
    _main = &loadTab("activity/sign/day/day.csb");
    _signButton = &_main->child<engine::Widget>("sign");
    uihelper::addNodeClickEventListener(*_signButton, [this] { sign(); });
    loadInfo();
}

void DayPanel::loadInfo() {
    SignService::getInstance().getSignInfo(guarded([this](const SignInfo& info) {
        // A count of 3 stamps slots 1 to 3 and makes `_next` 4; a count of 7 or more stamps all
        // seven and makes it 8, which `stamp` ignores.
        const int signedSlots = std::clamp(info.thisWeekCount(), 0, SLOTS);
        _next = signedSlots + 1;
        for (int slot = 1; slot <= signedSlots; ++slot) stamp(slot);
        if (info.hasSign()) uihelper::setButtonDisabled(*_signButton);
    }));
}

void DayPanel::sign() {
    claim(&SignService::sign, SignEvent::Key::daySigned, [this] { onSigned(); });
}

void DayPanel::onSigned() {
    // `_next` has a value here, since `claim` sends nothing without one.
    stamp(*_next);
    _next = std::min(*_next + 1, SLOTS + 1);
    uihelper::setButtonDisabled(*_signButton);
}

void DayPanel::stamp(int slot) {
    if (slot < 1 || slot > SLOTS) return;
    engine::Node& box = _main->child(fmt::format("sign{}", slot));
    auto& mark = box.add<engine::Sprite>(getSignedIcon(slot));
    mark.setName("stamp");
    mark.setPosition({box.getContentSize().width / 2, box.getContentSize().height / 2});
}

}  // namespace sign
