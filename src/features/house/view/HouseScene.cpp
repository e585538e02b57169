/*
 * Wires two spots of the house picture to dialogs: one opens the training ground, the other the
 * storage, both through openAbove(), which asks for a close button on each.
 */
#include "features/house/view/HouseScene.h"

#include "features/house/view/ExcercisePanel.h"
#include "features/house/view/doors.h"
#include "features/pack/view/storage/StoragePanel.h"
#include "foundation/ui/uihelper.h"

namespace house {

void HouseScene::init() {
    const engine::Node& room = loadLayout("res/activity/house/house.csb").child("house");
    uihelper::addNodeClickEventListener(room.child("exercise"), [] { exercise(); });
    uihelper::addNodeClickEventListener(room.child("storage"), [] { storage(); });
}

void HouseScene::exercise() {
    openAbove<ExcercisePanel>();
}

void HouseScene::storage() {
    openAbove<pack::StoragePanel>();
}

}  // namespace house
