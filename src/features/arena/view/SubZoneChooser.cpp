/*
 * Offers the sub-zones of the player's zone as buttons and sends his choice to the server. open()
 * picks the layout by zone, init() matches the layout's numbered buttons to the entries of
 * `_subZones`, and choose() sends the id of the one tapped. On success the arena is opened anew,
 * which then routes the player by his new state.
 */
#include "features/arena/view/SubZoneChooser.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "features/arena/helper/data.h"
#include "features/arena/view/dialog.h"
#include "features/arena/zones.h"
#include "foundation/ui/uihelper.h"

namespace arena {
namespace {

/// The numbers in the names of the layouts' buttons and labels.
constexpr std::size_t FIRST_CHOICE = 2;
// Inclusive, which leaves room for five choices. Sub-zones beyond the fifth get no button.
constexpr std::size_t LAST_CHOICE = 6;

std::optional<std::string_view> layoutOf(int zone) {
    if (zone == ArenaZoneDefines::YINGXIONG) return "arena/YingXiongLayer.csb";
    if (zone == ArenaZoneDefines::CHUANSHUO) return "arena/ChuanShuoLayer.csb";
    return std::nullopt;
}

}  // namespace

void SubZoneChooser::open(const ArenaInfo& info) {
    const auto layout = layoutOf(info.standing.zone);
    // Without a layout there is no code from the server to explain it, so the general error text
    // appears.
    if (!layout) return dialog::showRefusal(std::nullopt);
    modal::create(engine::create<SubZoneChooser>(*layout, info.subZones),
                  {.showCloseButton = true});
}

void SubZoneChooser::init() {
    const engine::Node& layout = loadLayout(_layoutPath);
    for (std::size_t number = FIRST_CHOICE; number <= LAST_CHOICE; ++number) {
        engine::Node* button = layout.getChildByName(fmt::format("Button_{}", number));
        // A layout may have fewer buttons than the range allows. A button that exists must have
        // its label, though, for the label is fetched without such a test.
        if (!button) continue;

        auto& label = layout.child<engine::Label>(fmt::format("Text_{}", number));
        // Three sub-zones take the numbers 2, 3 and 4, while 5 and 6 are hidden. The subtraction
        // cannot wrap, as `number` starts at FIRST_CHOICE.
        const bool offered = number - FIRST_CHOICE < _subZones.size();
        button->setVisible(offered);
        label.setVisible(offered);
        if (!offered) continue;

        const SubZone& subZone = _subZones[number - FIRST_CHOICE];
        label.setString(subZone.figure);
        uihelper::addNodeClickEventListener(*button, [this, zone = subZone.id] { choose(zone); });
    }
}

void SubZoneChooser::dispose(bool /*closedByButton*/) {
    dialog::removeTextureCache();
}

void SubZoneChooser::choose(int zone) {
    helper::data::chooseSubZone(zone, guarded(modal::holdLoading(0.5s), [this](nxq::View reply) {
                                    const auto result = reply["r"].integer();
                                    if (result != helper::data::Result::SUCCESS)
                                        return dialog::showRefusal(result);
                                    // Closing comes before the new opening, because dispose()
                                    // drops the arena's textures and show() loads them again.
                                    close();
                                    dialog::show();
                                }));
}

}  // namespace arena
