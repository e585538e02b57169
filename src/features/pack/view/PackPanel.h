// The pack: a strip of the carried pets, and a card of the selected one with what can be done to
// it.
#pragma once

#include <array>
#include <functional>

#include "foundation/dialog/Panel.h"

namespace pack {

/// Opened with the dialog's close button.
class PackPanel : public PanelWithImages<PackPanel> {
public:
    static constexpr std::array pngs{"activity/pack/pack.png", "activity/pack/pack2.png"};
};

}  // namespace pack
