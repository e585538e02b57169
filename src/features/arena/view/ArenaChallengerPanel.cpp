/*
 * Builds one challenger's node from the shared layout, with the picture and position of its place,
 * and reports taps to the owner through `_onTap`. The panel decides nothing about the challenge
 * itself.
 */
#include "features/arena/view/ArenaChallengerPanel.h"

#include "engine/gfx/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "foundation/ui/uihelper.h"

namespace arena {

void ArenaChallengerPanel::init() {
    setName("challenger");
    setPosition(_place.position);

    const Node& layout = addChild(engine::Layout::require("res/arena/ChallengerNode.csb"));
    layout.child("Node_1").add<engine::Sprite>(_place.img);
    layout.child<engine::Label>("Text_3").setString(std::to_string(_challenger.rank));
    layout.child<engine::Label>("Text_5").setString(_challenger.nickName);

    Node& highlight = layout.child("frame_wangjia_2_1");
    // The highlight shows only while the finger is down. It is captured by reference, which holds
    // because it belongs to the same layout as the node that is pressed.
    uihelper::addNodeClickEventListener(
        layout.child("frame_wangjia_1"),
        uihelper::Press{.onClick = [this](const engine::Touch&) { _onTap(_challenger); },
                        .onPress = [&highlight] { highlight.setVisible(true); },
                        .onRelease = [&highlight] { highlight.setVisible(false); }});
}

}  // namespace arena
