#include "features/pet/view/PetRaceIdSelect.h"

#include "features/pet/PetService.h"
#include "foundation/ui/uihelper.h"

namespace pet {

void PetRaceIdSelect::prepare(std::function<void()> done) {
    resource::manager::loadImageAsync({"res/pet/select/select.png"}, [done = std::move(done)] {
        PetService::getInstance().loadPets(done);
    });
}

void PetRaceIdSelect::init() {
    engine::Layout& view = loadLayout("res/pet/select/main.csb");
    uihelper::addNodeClickEventListener(view.child("close"), [this] { _destory(); });
    PetService::getInstance().getMyPetsByRaceId(
        _raceIds, _maxLevel,
        guarded([this, &view](const PetList& pets) { _boxes = fillPetBoxes(view, pets); }));
    addTouchListener({.onBegan = [this](const engine::Touch& touch) { return onTouch(touch); },
                      .swallows = true});
}

bool PetRaceIdSelect::onTouch(const engine::Touch& touch) {
    for (const PetBox& box : _boxes) {
        if (_picked || !box.node->contains(touch.location)) continue;
        _picked = true;
        uihelper::onClickNode(*box.node, [this, pet = box.pet] {
            _onPick(pet);
            _destory();
        });
    }
    return true;
}

}  // namespace pet
