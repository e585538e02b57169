/*
 * Puts one tab at a time into the container. Each tab button is bound to a method that creates its
 * panel from _pet and hands it to showTab, which swaps it for the one before.
 */
#include "features/pack/view/profile/ProfilePanel.h"

#include "features/pack/view/profile/tabs.h"
#include "foundation/ui/uihelper.h"

namespace pack {

namespace {

// Marks the shown tab among the container's children, so that showTab can find and remove it.
constexpr int TAB_TAG = 1;

}  // namespace

void ProfilePanel::init() {
    _containerView = &loadLayout("activity/pack/profile/container.csb").child("container");
    uihelper::addNodeClickEventListener(_containerView->child("close"), [this] { close(); });
    addTab("base", &ProfilePanel::onBase);
    addTab("guard", &ProfilePanel::onGuard);
    addTab("stargod", &ProfilePanel::onStarGod);
    addTab("property", &ProfilePanel::onProperty);
    _tabs.setDefaultSelected(_containerView->child<engine::Widget>("base"));
}

void ProfilePanel::addTab(std::string_view button, void (ProfilePanel::*onTab)()) {
    _tabs.add(_containerView->child<engine::Widget>(button), [this, onTab] { (this->*onTab)(); });
}

void ProfilePanel::onBase() {
    showTab(engine::create<BasePanel>(_pet), Corners::SHOWN);
}

void ProfilePanel::onGuard() {
    showTab(engine::create<GuardPanel>(_pet), Corners::SHOWN);
}

void ProfilePanel::onStarGod() {
    showTab(engine::create<StarGodPanel>(_pet), Corners::SHOWN);
}

void ProfilePanel::onProperty() {
    showTab(engine::create<PropertyPanel>(_pet), Corners::HIDDEN);
}

void ProfilePanel::showTab(const engine::NodePtr& tab, Corners corners) {
    // On the first call there is no old tab to remove.
    if (engine::Node* old = _containerView->getChildByTag(TAB_TAG)) old->removeFromParent();
    for (const auto* corner : {"corner1", "corner2"}) {
        _containerView->child(corner).setOpacity(corners == Corners::SHOWN ? 255 : 0);
    }
    tab->setName("tab");
    tab->setTag(TAB_TAG);
    tab->setAnchorPoint({0.5, 0.5});
    // With the anchor in its middle, the tab is centred: a container of 800 by 600 puts it at 400,
    // 300.
    tab->setPosition(_containerView->getContentSize().extent() / 2.f);
    _containerView->addChild(tab);
}

}  // namespace pack
