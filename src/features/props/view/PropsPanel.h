// The bag of evolution items and pet items: a grid, the selected item's details and its use button.
#pragma once

#include <array>
#include <cstddef>

#include "features/material/AmountUpdateEvent.h"
#include "features/props/UsePropsEvent.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/Grid.h"

namespace props {

class PropsPanel : public PanelWithImages<PropsPanel> {
public:
    /// The use dialogs draw on these too.
    static constexpr std::array pngs{"activity/props/props.png", "activity/props/props1.png",
                                     "activity/props/action/eat.png"};

    /// Loads the pictures, then the player's items.
    static void prepare(std::function<void()> done);

private:
    void init() override;
    void loadMaterial();
    void reloadItem(const material::HoldingList& holdings);
    void getItem(engine::Node& cell, std::size_t index);
    /// Without a holding, the first of the list.
    void selected(const material::UserMaterialPtr& holding = nullptr);
    void toUse();
    void onAmountChanged(const material::AmountUpdateEvent& event);
    void onUseFinished(const UsePropsEvent& event);

    engine::Node* _view = nullptr;
    ui::Grid* _tableView = nullptr;
    material::HoldingList _datas;
    /// The selection; null only while the list is empty.
    material::UserMaterialPtr _data;
};

}  // namespace props
