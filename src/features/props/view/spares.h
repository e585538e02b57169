// Parts for a bag that turns pages instead of scrolling. No screen opens them at present.
#pragma once

#include <functional>
#include <string_view>

#include "features/props/view/ItemView.h"
#include "foundation/dialog/Panel.h"

namespace props {

/// Shows as many of the holdings as its layout has cells.
class ItemBoxes : public Panel {
protected:
    ItemBoxes(std::string_view layout, material::HoldingList holdings, ItemView::OnSelect onSelect)
        : _layout(layout), _holdings(std::move(holdings)), _onSelect(std::move(onSelect)) {}

private:
    void init() override;

    std::string_view _layout;
    material::HoldingList _holdings;
    ItemView::OnSelect _onSelect;
};

/// A page of up to 20 items.
struct PageView : ItemBoxes {
    PageView(material::HoldingList holdings, ItemView::OnSelect onSelect)
        : ItemBoxes("activity/props/main_container.csb", std::move(holdings), std::move(onSelect)) {
    }
};

/// A row of up to four.
struct PropsItem : ItemBoxes {
    PropsItem(material::HoldingList holdings, ItemView::OnSelect onSelect)
        : ItemBoxes("activity/props/item.csb", std::move(holdings), std::move(onSelect)) {}
};

/// An item's details, with a use button.
class ProfilePanel : public Panel {
public:
    ProfilePanel(UserMaterialPtr holding, std::function<void()> onUse)
        : _holding(std::move(holding)), _onUse(std::move(onUse)) {}

private:
    void init() override;

    UserMaterialPtr _holding;
    std::function<void()> _onUse;
};

/// A notice that any touch closes.
class UseOtherPanel : public Panel {
    void init() override;
};

}  // namespace props
