/*
 * Shows the carried pets as a strip of tiles and keeps one selected, on which the card and most
 * buttons act. init lays out the nodes and wires the buttons before it asks for the pets; loadPets
 * then fills _pets, the tiles and the selection. Later changes come in as pack events, which
 * addPet and removePet apply to _pets and _petViews together, so that a tile and its pet keep the
 * same position. A change of selection goes through _update, which redraws the marks, the buttons
 * and the card.
 */
#include "features/pack/view/PackPanel.h"

#include <algorithm>

#include "features/pack/view/PackCard.h"
#include "features/pack/view/profile/ProfilePanel.h"
#include "features/pack/view/storage/StoragePanel.h"
#include "features/pet/PetService.h"
#include "features/pet/PetTrainingService.h"
#include "features/tactic/helper/data.h"
#include "foundation/ghelper.h"
#include "foundation/ui/uihelper.h"

namespace pack {

using pet::PetService;

namespace {

// Caps only the tiles that loadItem makes: of 30 pets the first 20 get one. A pet that addPet puts
// among them gets a tile even beyond this number.
constexpr std::size_t MAX_TILES = 20;
constexpr auto SCROLL_TIME = 1s;
constexpr auto FOLLOW = "pet/gengsui_container/gengsui";
constexpr auto RECALL = "pet/gengsui_container/shouhui";

// Opacity alone would leave a hidden button open to touches, so both are switched together.
void setShown(engine::Widget& button, bool shown) {
    button.setOpacity(shown ? 255 : 0);
    button.setTouchEnabled(shown);
}

}  // namespace

void PackPanel::prepare(std::function<void()> done) {
    PanelWithImages::prepare(
        [done = std::move(done)] { PetService::getInstance().loadPets(done); });
}

void PackPanel::init() {
    _base = &loadLayout("activity/pack/pack.csb").child("base");
    _list = &_base->child<engine::ListView>("pet_container/listview");
    wireButtons();
    loadPets();
    keep(bus().addEventListener(pet::PackUpdateEvent::_ON_PACK_UPDATE, this,
                                &PackPanel::onPackUpdate));
    keep(bus().addEventListener(pet::FollowPetChangeEvent::CHANGE, this,
                                &PackPanel::onFollowChange));
}

void PackPanel::wireButtons() {
    struct Control {
        std::string_view path;
        void (PackPanel::*action)();
        bool needsPet;
    };
    static constexpr Control CONTROLS[] = {
        {"left", &PackPanel::left, false},
        {"right", &PackPanel::right, false},
        {"pet/cangku_container/cangku", &PackPanel::cangKu, false},
        {"pet/ruku_container/ruku", &PackPanel::ruKu, true},
        {"pet/exercise_container/exercise", &PackPanel::exercise, true},
        {FOLLOW, &PackPanel::gengSui, true},
        {RECALL, &PackPanel::shouHui, true},
        {"skill/profile", &PackPanel::profile, true},
    };
    for (const Control& control : CONTROLS) {
        uihelper::addNodeClickEventListener(_base->child(control.path), [this, control] {
            // Asked at each tap, since the selection may come or go after the wiring. This check
            // lets the actions call currentPet(), which follows _currentPetView without a test.
            if (_currentPetView || !control.needsPet) (this->*control.action)();
        });
    }
    uihelper::hearRepeats(_base->child("left"));
    uihelper::hearRepeats(_base->child("right"));
}

void PackPanel::loadPets() {
    PetService::getInstance().getMyPets(
        guarded(modal::holdLoading(1s), [this](const pet::PetList& pets) {
            _pets = pets;
            loadItem();
            updateChuZhengIcon();
        }));
}

void PackPanel::loadItem() {
    while (_petViews.size() < std::min(_pets.size(), MAX_TILES)) getItem(_petViews.size());
    _update();
}

void PackPanel::getItem(std::size_t position) {
    const auto tile =
        engine::create<PetView>([this](PetView& tapped) { _update(&tapped); }, _pets[position]);
    _list->insertItem(tile, position);
    // These are plain pointers, so a tile that leaves the list has to leave this vector too, as in
    // removePet.
    _petViews.insert(_petViews.begin() + static_cast<std::ptrdiff_t>(position), tile.get());
}

void PackPanel::updateChuZhengIcon() {
    tactic::helper::data::getFormationData(guarded([this](const tactic::FormationData& data) {
        const tactic::FormationRecord* current = data.current();
        if (!current) return;
        const tactic::Positions positions = tactic::parsePositions(current->ps);
        for (PetView* tile : _petViews) {
            const int id = tile->getPet()->getId();
            // An id of 0 or below gets no badge, even if the positions hold the same number.
            if (id > 0 && std::ranges::count(positions, id) > 0) tile->updateChuZhengIcon(true);
        }
    }));
}

void PackPanel::_update(PetView* tile) {
    if (!tile && !_petViews.empty()) tile = _petViews.front();
    // Set before updateButton and currentPet, which both read it.
    _currentPetView = tile;
    for (PetView* each : _petViews) each->setSelected(each == tile);
    updateButton();

    const PackCard card(*_base);
    if (tile) {
        card.show(*currentPet());
    } else {
        card.clear();
    }
}

void PackPanel::updateButton() {
    const bool follows = _currentPetView && PetService::_getFollowPetId() == currentPet()->getId();
    setShown(_base->child<engine::Widget>(FOLLOW), !follows);
    setShown(_base->child<engine::Widget>(RECALL), follows);
}

void PackPanel::left() {
    _list->scrollToStart(SCROLL_TIME);
}

void PackPanel::right() {
    _list->scrollToEnd(SCROLL_TIME);
}

void PackPanel::cangKu() {
    ghelper::openDialogPanel<StoragePanel>({.showCloseButton = true});
}

void PackPanel::ruKu() {
    // The last carried pet stays in the pack. For others the reply changes nothing here; the tile
    // goes when the removal reaches onPackUpdate.
    if (_pets.size() == 1) return;
    PetService::getInstance().setPetToStorage(currentPet()->getId(),
                                              holding(modal::holdLoading(), [] {}));
}

void PackPanel::gengSui() {
    setFollow(currentPet()->getId(), 0.5s);
}

void PackPanel::shouHui() {
    setFollow(0, 1s);
}

// The reply only swaps the two buttons, by asking the service again; the badges on the tiles
// follow from the event in onFollowChange.
void PackPanel::setFollow(int petId, engine::Seconds patience) {
    PetService::getInstance().setPetFollow(
        petId, guarded(modal::holdLoading(patience), [this] { updateButton(); }));
}

void PackPanel::exercise() {
    pet::PetTrainingService::setPackPetToTrain(currentPet()->getId(),
                                               holding(modal::holdLoading(1s), [] {}));
}

void PackPanel::profile() {
    ghelper::openDialogPanel<ProfilePanel>({}, currentPet());
}

void PackPanel::onPackUpdate(const pet::PackUpdateEvent& event) {
    if (event.isAdd()) addPet(event.getPet(), event.getIndex());
    if (event.isRemove()) removePet(event.getPet()->getId());
}

void PackPanel::onFollowChange(const pet::FollowPetChangeEvent& event) {
    for (PetView* tile : _petViews) tile->updateFollowIcon(event.getNewPetId());
}

void PackPanel::addPet(const pet::PetPtr& pet, int index) {
    // The index counts from 1: with 5 pets, 3 gives position 2, 0 gives 0 and 9 gives 5, the end.
    const auto position = std::clamp<std::ptrdiff_t>(index - 1, 0, std::ssize(_pets));
    _pets.insert(_pets.begin() + position, pet);
    // A place right behind the last tile still gets one; further on it would leave a gap, so the
    // pet stays in _pets alone.
    if (position > std::ssize(_petViews)) return;
    getItem(static_cast<std::size_t>(position));
    // A pet that comes in front also becomes the selected one; elsewhere the selection stays.
    if (position == 0) _update();
    updateChuZhengIcon();
}

/// By id: the positions of one push all count in the order before it.
void PackPanel::removePet(int petId) {
    const auto found = std::ranges::find(_pets, petId, &pet::Pet::getId);
    if (found == _pets.end()) return;
    const std::ptrdiff_t position = found - _pets.begin();
    _pets.erase(found);
    if (position >= std::ssize(_petViews)) return;

    const auto tile = _petViews.begin() + position;
    // Compared before the tile is taken out, since afterwards _currentPetView may point to a
    // destroyed node. _update then replaces it with the first remaining tile or null, so the erase
    // has to come before that.
    const bool wasSelected = *tile == _currentPetView;
    (*tile)->removeFromParent();
    _petViews.erase(tile);
    if (wasSelected) _update();
}

}  // namespace pack
