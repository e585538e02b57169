/*
 * Shows the matching pack pets in boxes and hands the touched one to the caller. Preparation loads
 * the picture and then the pets; the boxes are filled when the pet list arrives, and until then no
 * touch hits one. The first hit sets a flag that blocks further picks, and the click handler
 * reports the pet and closes the panel.
 */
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
    addTouchListener({.hits = [this](engine::Vec2 location) { return boxAt(location) != nullptr; },
                      .onBegan = [this](const engine::Touch& touch) { return onTouch(touch); },
                      .swallows = true,
                      .actsOnPress = true});
}

const PetBox* PetRaceIdSelect::boxAt(engine::Vec2 location) const {
    // Both the hit test and the press go through here, so one flag stops a second pick while the
    // first is still being handled.
    if (_picked) return nullptr;
    const auto found = std::ranges::find_if(
        _boxes, [&](const PetBox& box) { return box.node->contains(location); });
    // Points into `_boxes`, so it holds only until that vector is replaced.
    return found == _boxes.end() ? nullptr : &*found;
}

bool PetRaceIdSelect::onTouch(const engine::Touch& touch) {
    const PetBox* box = boxAt(touch.location);
    if (!box) return false;
    _picked = true;
    // The handler keeps its own pointer to the pet and does not depend on the box entry.
    uihelper::onClickNode(*box->node, [this, pet = box->pet] {
        _onPick(pet);
        _destory();
    });
    return true;
}

}  // namespace pet
