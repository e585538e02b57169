// Opens the sea route's main panel, once its state and its pictures are in.
#pragma once

#include <array>
#include <memory>

#include "engine/Context.h"
#include "foundation/dialog/Panel.h"
#include "native/Value.h"

namespace onepiece {

// Carries the feature from a request for the route's state to an open dialog, and remembers that
// dialog so that it can be closed from outside. The pictures have the same span as the dialog:
// `showMainPanel` loads them, and MainPanel calls `removeTexture` when it is disposed.
class OnePieceManager : public engine::Singleton<OnePieceManager> {
public:
    // Both loading and removal go through this one list.
    static constexpr std::array pngs{
        "activity/onepiece/onepiece_1.png",    "activity/onepiece/onepiece_2.png",
        "activity/onepiece/onepiece_3.png",    "activity/onepiece/onepiece_4.png",
        "activity/onepiece/boat_1/boat_1.png", "activity/onepiece/boat_2/boat_2.png",
        "activity/onepiece/boat_3/boat_3.png", "activity/onepiece/boat_pirate/boat_pirate.png",
    };

    void showMainPanel();
    void startShowMainPanel(bool onRobTab);
    void closeMainPanel() const;
    static void removeTexture() { resource::manager::removeTextureAndSpriteFrames(pngs); }

private:
    void onInfos(nxq::View reply);

    std::weak_ptr<Panel> _mainPanel;
};

}  // namespace onepiece
