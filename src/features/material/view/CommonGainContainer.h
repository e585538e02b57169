// The gain pop-up: a row for each good in the numbered slots of its layout. A touch on its body
// closes it.
#pragma once

#include <vector>

#include "features/material/MaterialCommonData.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace material {

class CommonGainContainer : public Panel {
public:
    CommonGainContainer(std::vector<MaterialCommonData> goods, Callback<> onClosed)
        : _goods(std::move(goods)), _onClosed(std::move(onClosed)) {}

    void toShow();

    /// The slot of a row; both count from 1. Slots 1 to 3 serve up to three rows, and the grid
    /// from slot 4 on serves more.
    static constexpr int calculatePosition(int index, int size) {
        if (size > 3) return 3 + index;
        return size == 2 ? 1 + index : index;
    }

private:
    void init() override;
    /// Gives the slots that were filled.
    std::vector<Node*> placeRows();
    void fitAround(const std::vector<Node*>& slots);
    void closeOnTouch();

    std::vector<MaterialCommonData> _goods;
    Callback<> _onClosed;
    engine::Layout* _layout = nullptr;
};

}  // namespace material
