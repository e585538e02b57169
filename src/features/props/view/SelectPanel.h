// The slider that asks how many of an item to use at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "foundation/dialog/Panel.h"

namespace props {

class SelectPanel : public PanelWithImages<SelectPanel> {
public:
    using OnUse = std::function<void(std::int64_t count)>;

    static constexpr std::array pngs{"activity/props/select/select.png"};

    /// `onUse` runs after the panel has closed, with a count from 0 to `max`.
    SelectPanel(std::int64_t max, OnUse onUse) : _max(max), _onUse(std::move(onUse)) {}

private:
    void init() override;
    void change(int percent);

    std::int64_t _max;
    std::int64_t _selectNum = 0;
    OnUse _onUse;
    engine::Node* _view = nullptr;
};

}  // namespace props
