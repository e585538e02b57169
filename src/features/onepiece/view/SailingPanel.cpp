/*
 * Shows the player's boat under way and counts down to its arrival once a second. At arrival it
 * marks the trip as finished and sends the update event, upon which MainPanel replaces this panel
 * and collects the trip.
 */
#include "features/onepiece/view/SailingPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/ui/LoadingBar.h"
#include "features/onepiece/OnePieceConfig.h"
#include "features/onepiece/OnePieceData.h"
#include "features/onepiece/OnePieceEvent.h"
#include "foundation/resource/ResLoader.h"
#include "foundation/util/string.h"
#include "foundation/util/timer.h"

namespace onepiece {
namespace {

/// Null for a boat of an unknown type.
engine::LayoutPtr loadMyBoat() {
    const auto& data = OnePieceData::getInstance();
    const BoatConfig* boat = OnePieceConfig::find(data.myBoatLv());
    if (!boat) return nullptr;
    return ResLoader::loadCSBAnimation(
        fmt::format("res/activity/onepiece/{0}/{0}.csb",
                    data.myIsPirate() ? OnePieceConfig::PIRATE_MOVIE : boat->movie));
}

}  // namespace

void SailingPanel::init() {
    _layout = &loadLayout("activity/onepiece/sailpanel.csb");
    if (const auto boat = loadMyBoat()) _layout->child("spBoat").addChild(boat);
}

void SailingPanel::startCountDown() {
    // The timer is stored before the first tick, because that tick may already remove the panel.
    keep(util::timer::every(1s, [this] { tick(); }));
    tick();
}

void SailingPanel::tick() {
    auto& data = OnePieceData::getInstance();
    const auto seconds = data.secondsToArrival();
    // No value means that the boat has arrived. The flag must be set before the event, as
    // MainPanel reads it; after the event no member is touched.
    if (!seconds) {
        data.setIsFinishSail(true);
        OnePieceEventDispatcher::getInstance().updatePanel();
        return;
    }
    _layout->child<engine::Label>("txtTime").setString(util::string::minutesAndSeconds(*seconds));
    // The bar shows the time left: 25 when a quarter of the total remains. Rounding up keeps it
    // from looking empty before the end.
    _layout->child<engine::LoadingBar>("loading").setPercent(
        std::ceil(static_cast<float>(*seconds * 100) / OnePieceConfig::totalTime));
}

}  // namespace onepiece
