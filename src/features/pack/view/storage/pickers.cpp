/*
 * Runs three pickers that each pass one choice to a callback. The two filters share FilterBoxes,
 * which maps a touched box to its ids and acts on the press, whereas SelectPanel marks a box on
 * the press and decides on the release. In both, the callback runs before the picker closes.
 */
#include "features/pack/view/storage/pickers.h"

#include <algorithm>

#include <fmt/format.h>

#include "features/pack/view/parts.h"
#include "features/pet/PetService.h"
#include "features/pet/view/PetBoxes.h"
#include "features/pet/vocabularies.h"
#include "foundation/CoordinateController.h"
#include "foundation/ui/uihelper.h"

namespace pack {

using engine::Node;
using engine::Touch;
using pet::JobService;
using pet::RaceTypeService;

namespace {

constexpr float PRESSED_SCALE = 0.9F;

std::string boxName(int number) {
    return fmt::format("box{}", number);
}

}  // namespace

void FilterBoxes::add(const Node& group, int number, const engine::NodePtr& icon, Ids ids) {
    Node& box = group.child(boxName(number));
    fillHolder(box, icon);
    _boxes.emplace_back(&box, std::move(ids));
}

bool FilterBoxes::pressAt(engine::Vec2 point) {
    const auto found =
        std::ranges::find_if(_boxes, [&](const auto& box) { return box.first->contains(point); });
    if (found == _boxes.end()) return false;
    // The ids are copied, so the callback does not depend on the entry in _boxes.
    uihelper::onClickNode(*found->first, [this, ids = found->second] { choose(ids); });
    return true;
}

void FilterBoxes::choose(const Ids& ids) {
    // The callback is taken out before it is called, so a second choice, made while the first is
    // still under way, finds none and merely closes the picker.
    if (const OnChosen onChosen = std::exchange(_onChosen, nullptr)) onChosen(ids);
    _picker.close();
}

void RaceTypePanel::init() {
    const Node& view = loadLayout("activity/pack/storage/racetype/racetype.csb").child("racetype");
    const RaceTypeService::Groups groups = RaceTypeService::getAllRaceType();
    addGroup(view.child("god"), groups.god);
    addGroup(view.child("common"), groups.common);

    // "All" stands for both groups joined, and the listener keeps its own copy because this vector
    // ends with init.
    std::vector<int> all = groups.god;
    all.insert(all.end(), groups.common.begin(), groups.common.end());
    uihelper::addNodeClickEventListener(view.child("all"),
                                        [this, all] { _raceTypeViews.choose(all); });
    uihelper::addNodeClickEventListener(view.child("close"), [this] { close(); });
    addTouchListener({
        .onBegan = [this](const Touch& touch) { return _raceTypeViews.pressAt(touch.location); },
        .swallows = true,
        .actsOnPress = true,
    });
}

void RaceTypePanel::addGroup(const Node& group, const std::vector<int>& raceTypes) {
    // Numbers start at 1 again in each group, so the third type of either group takes that group's
    // "box3".
    for (int number = 1; const int type : raceTypes) {
        _raceTypeViews.add(group, number++, RaceTypeService::getIconSprite(type), {type});
    }
}

void JobPanel::init() {
    const Node& view = loadLayout("activity/pack/storage/job/job.csb").child("job");
    for (int number = 1; const std::vector<int>& jobs : JobService::getAllCanShowJobId()) {
        // One box can stand for several jobs and wears the icon of the first, so no list may be
        // empty.
        _jobViews.add(view, number++, JobService::getIconSprite(jobs.front()), jobs);
    }
    // This takes every id from getAllJobId rather than joining the lists of the boxes.
    uihelper::addNodeClickEventListener(view.child("all"),
                                        [this] { _jobViews.choose(JobService::getAllJobId()); });

    // A touch beside the picker dismisses it, as a backdrop's would, and is swallowed here, since
    // the backdrop goes with the picker. A touch on a job chooses it as it is pressed.
    addTouchListener({.hits = [&view](engine::Vec2 location) { return !view.contains(location); },
                      .onBegan = [this](const Touch&) { return _jobViews.choose({}), true; },
                      .swallows = true});
    // The two hit tests are opposites, so a touch belongs to exactly one of these listeners. Both
    // refer to the view node itself, which must live as long as they do.
    addTouchListener(
        {.hits = [&view](engine::Vec2 location) { return view.contains(location); },
         .onBegan = [this](const Touch& touch) { return _jobViews.pressAt(touch.location); },
         .swallows = true,
         .actsOnPress = true});
}

void SelectPanel::init() {
    const Node& view = loadLayout("activity/pack/storage/select/select.csb").child("select");
    uihelper::addNodeClickEventListener(view.child("close"), [this] { close(); });
    pet::PetService::getInstance().getMyPets(
        guarded(modal::holdLoading(1s), [this, &view](const pet::PetList& pets) {
            // Until the pets arrive there are no boxes, and a press finds nothing.
            _petViews = pet::fillPetBoxes(view, pets, "icon");
        }));

    const auto began = [this](const Touch& touch) {
        press(touch.location);
        return true;
    };
    const auto ended = [this](const Touch& touch) {
        // Release comes before the checks, so the box returns to full size even when the touch is
        // then turned down.
        const pet::PetPtr chosen = release();
        if (!chosen || touch.again || !CoordinateController::isClosed(touch.start, touch.location))
            return false;
        _callback(chosen);
        close();
        return true;
    };
    addTouchListener({.onBegan = began,
                      .onEnded = ended,
                      .onCancelled = [this](const Touch&) { release(); },
                      .swallows = true});
}

void SelectPanel::press(engine::Vec2 point) {
    const auto found = std::ranges::find_if(
        _petViews, [&](const pet::PetBox& box) { return box.node->contains(point); });
    if (found == _petViews.end()) return;
    // A press that misses the boxes returns above and leaves _pressed unset, which release reports
    // as null.
    _pressed = static_cast<std::size_t>(found - _petViews.begin());
    found->node->setScale(PRESSED_SCALE);
}

pet::PetPtr SelectPanel::release() {
    // Emptying _pressed here means that one press yields at most one pet; a further release
    // changes nothing.
    const auto pressed = std::exchange(_pressed, std::nullopt);
    if (!pressed) return nullptr;
    const pet::PetBox& box = _petViews.at(*pressed);
    box.node->setScale(1);
    return box.pet;
}

}  // namespace pack
