#include "features/warrior/view/dialog.h"

#include "engine/Context.h"

namespace warrior::dialog {
namespace {

struct Tower : engine::Singleton<Tower> {
    std::vector<int> joinedPetIds;
};

}  // namespace

std::vector<int> getJoinedPetIds() {
    return Tower::getInstance().joinedPetIds;
}

}  // namespace warrior::dialog
