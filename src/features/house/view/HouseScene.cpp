#include "features/house/view/HouseScene.h"

#include "features/house/view/ExcercisePanel.h"
#include "features/house/view/doors.h"
#include "features/pack/view/storage/StoragePanel.h"

namespace house {

void HouseScene::init() {
    const engine::Node& room = loadLayout("res/activity/house/house.csb").child("house");
    leadTo<ExcercisePanel>(room.child("exercise"));
    leadTo<pack::StoragePanel>(room.child("storage"));
}

}  // namespace house
