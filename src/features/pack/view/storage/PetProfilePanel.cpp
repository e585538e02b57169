/*
 * Fills the card of one stored pet and runs the two actions it offers. The card is painted once
 * from _pet, and nothing here repaints it. Taking out goes in steps, each begun by the callback of
 * the one before: load the pack, then either place the pet or have a carried one picked to swap
 * with, and close on success.
 */
#include "features/pack/view/storage/PetProfilePanel.h"

#include <fmt/format.h>

#include "connection/message/request.h"
#include "engine/text/Label.h"
#include "features/pack/view/parts.h"
#include "features/pack/view/storage/pickers.h"
#include "features/pet/PetService.h"
#include "features/pet/PetTrainingService.h"
#include "features/pet/view/PetIconLoader.h"
#include "features/pet/vocabularies.h"
#include "foundation/ui/uihelper.h"

namespace pack {

using engine::Node;
using pet::Pet;
using pet::PetService;

namespace {

struct ValueText {
    std::string_view path;
    int (Pet::*value)() const;
};

// Paths are relative to the profile node. Each getter must be const and return int, so
// getBattlePower, a double, would not fit; the last row shows the power of the current level
// instead.
constexpr ValueText VALUES[] = {
    {"wg/wgn", &Pet::getPhysicalAttack},
    {"wg/wfn", &Pet::getPhysicalDefence},
    {"wg/mgn", &Pet::getMagicAttack},
    {"wg/mfn", &Pet::getMagicDefence},
    {"wg/cgn", &Pet::getUltimateAttack},
    {"wg/cfn", &Pet::getUltimateDefence},
    {"wg/hpn", &Pet::getMaxHp},
    {"wg/sdn", &Pet::getSpeed},
    {"pet/zhandouli", &Pet::getCurLevelPower},
};

constexpr float NAME_OUTLINE = 3;
constexpr engine::Color NAME_OUTLINE_COLOR{27, 42, 82};

}  // namespace

void PetProfilePanel::init() {
    const Node& view = loadLayout("activity/pack/storage/chuku/chuku.csb").child("profile");
    uihelper::addNodeClickEventListener(view.child("close"), [this] { close(); });
    addAction(view.child("chuku"), &PetProfilePanel::onChuKu);
    addAction(view.child("exercise"), &PetProfilePanel::onExercise);

    showPet(view.child("pet"));
    // The outer parentheses are needed, since a call binds tighter than the member pointer
    // operator.
    for (const auto& [path, value] : VALUES) setText(view, path, std::to_string((*_pet.*value)()));
    showSkills(view, *_pet);
    if (const auto badge = createSummonBadge(*_pet)) view.child("hero").addChild(badge);
}

// Both buttons share _actionsAllowed, which decides only whether they are visible; the listener is
// attached either way.
void PetProfilePanel::addAction(Node& button, void (PetProfilePanel::*action)()) {
    button.setVisible(_actionsAllowed);
    uihelper::addNodeClickEventListener(button, [this, action] { (this->*action)(); });
}

void PetProfilePanel::showPet(const Node& view) const {
    // The record holds only a race id, so race type and job are looked up in the race's dictionary
    // entry.
    const pet::PetDictionary& kind = PetService::getInstance().getPetByRaceId(_pet->getRaceId());
    pet::PetIconLoader::addNormalIcon(view.child("icon"), _pet->getRaceId());
    setText(view, "level", fmt::format("LV.{}", _pet->getLevel()));
    setText(view, "name", _pet->getName());
    uihelper::strokeText(view.child<engine::Label>("name"), NAME_OUTLINE, NAME_OUTLINE_COLOR);
    fillHolder(view.child("racetype"), pet::RaceTypeService::getIconSprite(mainRaceTypeOf(kind)));
    // A race without a job is looked up as job 0.
    fillHolder(view.child("job"), pet::JobService::getIconSprite(kind.getJob().value_or(0)));
}

/// The storage can be reached without the pack, and only a loaded pack knows whether it is full.
void PetProfilePanel::onChuKu() {
    PetService::getInstance().loadPets(guarded(modal::holdLoading(0.5s), [this] { takeOut(); }));
}

void PetProfilePanel::takeOut() {
    if (PetService::getInstance().packIsFull()) {
        // The card stays open beneath the picker. If the picker is closed without a choice, no
        // swap is requested.
        modal::create(engine::create<SelectPanel>(
            guarded([this](const pet::PetPtr& carried) { swapWith(*carried); })));
    } else {
        PetService::getInstance().setPetToPack(_pet->getId(), closeOnSuccess(0.5s));
    }
}

void PetProfilePanel::swapWith(const Pet& carried) {
    // Both ids are plain ints, so the compiler would not notice them exchanged: the stored pet
    // goes first, the carried one second.
    PetService::getInstance().relacePackPet(_pet->getId(), carried.getId(), closeOnSuccess(0s));
}

// Placing and swapping share this handler. A reply that is no success leaves the card open.
Reply PetProfilePanel::closeOnSuccess(engine::Seconds patience) {
    return guarded(modal::holdLoading(patience), [this](nxq::View reply) {
        if (message::succeeded(reply)) close();
    });
}

void PetProfilePanel::onExercise() {
    pet::PetTrainingService::setStoragePetToTrain(
        _pet->getId(), guarded(modal::holdLoading(0.5s), [this] { close(); }));
}

}  // namespace pack
