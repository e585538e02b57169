/*
 * Loads the dialog's layout and turns a click on its `get` node into a claim. The dialog closes
 * without waiting for the reply, and its textures are dropped after that.
 */
#include "features/lgiftbag/view/LgiftbagPanel.h"

#include "features/lgiftbag/LgiftbagService.h"
#include "foundation/resource/manager.h"
#include "foundation/ui/uihelper.h"

namespace lgiftbag {

void LgiftbagPanel::init() {
    auto& view = loadLayout("activity/lgiftbag/main.csb");
    uihelper::addNodeClickEventListener(view.child("get"), [this] { get(); });
}

void LgiftbagPanel::get() {
    LgiftbagService::getInstance().get(holding(modal::holdLoading(), _onClaimed));
    close();
    resource::manager::removeTextureAndSpriteFrames({png});
}

}  // namespace lgiftbag
