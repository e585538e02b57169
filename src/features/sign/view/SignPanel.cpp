/*
 * `prepare` fetches the pictures and the VIP record before the screen needs them, `init` copies
 * the record and wires the two tab buttons, and each switch removes the old tab and builds a new
 * one.
 */
#include "features/sign/view/SignPanel.h"

#include "engine/ui/Widget.h"
#include "features/sign/view/DayPanel.h"
#include "features/sign/view/MonthPanel.h"
#include "features/vip/VipService.h"

namespace sign {

void SignPanel::prepare(std::function<void()> done) {
    resource::manager::loadImageAsync(pngs, [done = std::move(done)] {
        vip::VipService::getInstance().getMyVipInfo([done](const vip::VipInfo&) { done(); });
    });
}

void SignPanel::init() {
    // Cached by `prepare`, so it answers at once.
    vip::VipService::getInstance().getMyVipInfo(
        guarded([this](const vip::VipInfo& info) { _vipInfo = info; }));

    const engine::Node& main = loadLayout("activity/sign/main.csb").child("main");
    _container = &main.child("container");
    auto& dayTab = main.child<engine::Widget>("day");
    auto& monthTab = main.child<engine::Widget>("month");
    _tabs.add(dayTab, [this] { day(); });
    _tabs.add(monthTab, [this] { month(); });
    // Stays last: the group must know both buttons, and building a tab needs `_container` and
    // `_vipInfo`.
    _tabs.setDefaultSelected(_tab == Tab::MONTH ? monthTab : dayTab);
}

void SignPanel::day() {
    _container->removeAllChildren();
    // The container is also passed to the tab, which takes from it the size to centre its layout
    // in.
    _container->add<DayPanel>(*_container);
}

void SignPanel::month() {
    _container->removeAllChildren();
    _container->add<MonthPanel>(*_container, _vipInfo);
}

}  // namespace sign
