#include "features/pack/view/profile/ProfilePanel.h"

#include "features/pack/view/profile/tabs.h"
#include "foundation/ui/uihelper.h"

namespace pack {

namespace {

constexpr int TAB_TAG = 1;

}  // namespace

void ProfilePanel::init() {
    _containerView = &loadLayout("activity/pack/profile/container.csb").child("container");
    uihelper::addNodeClickEventListener(_containerView->child("close"), [this] { close(); });
    addTab<BasePanel>("base", Corners::SHOWN);
    addTab<GuardPanel>("guard", Corners::SHOWN);
    addTab<StarGodPanel>("stargod", Corners::SHOWN);
    addTab<PropertyPanel>("property", Corners::HIDDEN);
    _tabs.setDefaultSelected(_containerView->child<engine::Widget>("base"));
}

template <class Tab>
void ProfilePanel::addTab(std::string_view button, Corners corners) {
    _tabs.add(_containerView->child<engine::Widget>(button),
              [this, corners] { showTab(engine::create<Tab>(_pet), corners); });
}

void ProfilePanel::showTab(const engine::NodePtr& tab, Corners corners) {
    if (engine::Node* old = _containerView->getChildByTag(TAB_TAG)) old->removeFromParent();
    for (const auto* corner : {"corner1", "corner2"}) {
        _containerView->child(corner).setOpacity(corners == Corners::SHOWN ? 255 : 0);
    }
    tab->setName("tab");
    tab->setTag(TAB_TAG);
    tab->setAnchorPoint({0.5, 0.5});
    tab->setPosition(_containerView->getContentSize().extent() / 2.f);
    _containerView->addChild(tab);
}

}  // namespace pack
