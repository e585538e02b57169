/*
 * Builds the rows that a gain container puts into its slots. `getPanel` picks a maker by the
 * good's type, the maker builds a panel, and the panel's constructor has `GainViewFactory` load
 * the layout and fill in icon and amount. The view is therefore complete before `handler` passes
 * it on.
 */
#include "features/material/view/GainPanel.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "features/material/MaterialFactory.h"
#include "features/pet/view/PetIconLoader.h"

namespace material {
namespace {

constexpr float PET_SCALE = 0.6f;
constexpr engine::TextStyle AMOUNT_STYLE{.fontSize = 20, .color = {255, 248, 60}, .bold = true};

// The factory picks a row's kind by its good; the kinds differ in nothing, since the view factory
// draws a pet's round picture itself.
struct CommonGainpanel : AbstractGainPanel {
    using AbstractGainPanel::AbstractGainPanel;
};

struct PetPanel : AbstractGainPanel {
    using AbstractGainPanel::AbstractGainPanel;
};

// Gives both kinds one signature, so that `getPanel` can return either as a plain function
// pointer.
template <class P>
std::unique_ptr<AbstractGainPanel> make(const MaterialCommonData& good,
                                        std::string_view rowLayout) {
    return std::make_unique<P>(good, rowLayout);
}

engine::NodePtr iconOf(int type, int id) {
    if (type != GRANTED_PET) return MaterialFactory::getSlotIcon(type, id);
    const auto icon = pet::PetIconLoader::getCircleIcon(id);
    icon->setScale(PET_SCALE);
    return icon;
}

}  // namespace

std::shared_ptr<CommonGainView> GainViewFactory::create(int type, int id, std::int64_t num,
                                                        std::string_view rowLayout) {
    const auto row = engine::Layout::require(rowLayout);
    // The view keeps references to the two spots, which stay valid because it also owns the row
    // they belong to.
    const auto view = engine::create<CommonGainView>(row, row->child("icon"), row->child("num"));
    view->setIcon(iconOf(type, id));
    view->setNum(engine::create<engine::Label>(fmt::format("X{}", num), AMOUNT_STYLE));
    return view;
}

GainPanelFactory::Maker GainPanelFactory::getPanel(int type) {
    return type == GRANTED_PET ? &make<PetPanel> : &make<CommonGainpanel>;
}

}  // namespace material
