/*
 * Shows the stored pets in a grid and turns tabs, sorts, filters and clicks into calls on _list.
 * Init builds an empty frame and asks for the storage; the reply creates _list, and only then are
 * the buttons wired and updates heard, because their handlers use _list unchecked. Each change
 * ends the same way: _list changes first, cells no longer shown are dropped, and the grid is given
 * the new count. Full records are fetched on the first click and kept in the cells.
 */
#include "features/pack/view/storage/StoragePanel.h"

#include "features/pack/view/storage/PetProfilePanel.h"
#include "features/pack/view/storage/pickers.h"
#include "features/pet/PetService.h"
#include "foundation/ghelper.h"
#include "foundation/ui/uihelper.h"

namespace pack {

using engine::Node;
using pet::PetService;
using pet::StorageTab;

void StoragePanel::init() {
    _view = &loadLayout("activity/pack/storage/storage.csb").child("storage");
    // The index counts through the list as it is shown now, so the grid must be told the new count
    // whenever that list changes.
    const auto fill = [this](Node& box, std::size_t index) {
        StoragePetView::bind(box, cellOf(_list->getShowPets()[index]),
                             [this](const StoragePetViewPtr& cell) { onClickPet(cell); });
    };
    Node& container = _view->child("container");
    _grid = &container.add<ui::Grid>(container.getContentSize(),
                                     _view->child<engine::LoadingBar>("gdt"),
                                     ui::Grid::Cells{.rowLayout = StoragePetItem::LAYOUT,
                                                     .rowHeight = StoragePetItem::HEIGHT,
                                                     .columns = StoragePetItem::COLUMNS,
                                                     .cellPath = "item/box",
                                                     .fill = fill});
    loadPet();
}

void StoragePanel::loadPet() {
    PetService::getInstance().getStoragePets(
        guarded(modal::holdLoading(1s), [this](const pet::StorageListsPtr& pets) {
            _list.emplace(pets);
            wireButtons();
            _tabs.setDefaultSelected(_view->child<engine::Widget>("jingling"));
            // An update heard before the reply would reach an empty _list, so listening starts
            // after it has been filled.
            keep(bus().addEventListener(pet::StorageUpdateEvent::_ON_STORAGE_UPDATE, this,
                                        &StoragePanel::onStorageUpdate));
        }));
}

void StoragePanel::wireButtons() {
    const auto addTab = [this](std::string_view name, void (StoragePanel::*onTab)()) {
        // The member pointer is captured by value, because the parameter is gone by the time the
        // tab is pressed.
        _tabs.add(_view->child<engine::Widget>(name), [this, onTab] { (this->*onTab)(); });
    };
    addTab("jingying", &StoragePanel::onElite);
    addTab("jingling", &StoragePanel::onCreature);
    addTab("fangsheng", &StoragePanel::onFree);

    uihelper::addNodeClickEventListener(_view->child("shuxing"), [this] { onProperty(); });
    uihelper::addNodeClickEventListener(_view->child("techang"), [this] { onSpecial(); });
    uihelper::addNodeClickEventListener(_view->child("dengji"), [this] { onLevel(); });
    uihelper::addNodeClickEventListener(_view->child("shijian"), [this] { onTime(); });
    for (const char* sort : {"shuxing", "techang", "dengji", "shijian"}) {
        uihelper::hearRepeats(_view->child(sort));
    }
}

void StoragePanel::onTab(StorageTab tab) {
    _list->showTab(tab);
    reLoadItem();
}

void StoragePanel::onTime() {
    _list->sortByTime();
    reLoadItem();
}

void StoragePanel::onLevel() {
    _list->sortByLevel();
    reLoadItem();
}

void StoragePanel::onProperty() {
    const auto filter = [this](const std::vector<int>& raceTypes) {
        _list->filterByRaceType(raceTypes);
        reLoadItem();
    };
    ghelper::openDialogPanel<RaceTypePanel>({}, guarded(filter));
}

void StoragePanel::onSpecial() {
    const auto filter = [this](const std::vector<int>& jobs) {
        // The job picker hands over an empty list when it is dismissed by a touch outside, and
        // that must leave the present filter alone. The race type picker needs no such check, as
        // closing it calls nobody.
        if (jobs.empty()) return;
        _list->filterByJob(jobs);
        reLoadItem();
    };
    ghelper::openDialogPanel<JobPanel>({}, guarded(filter));
}

void StoragePanel::onStorageUpdate(const pet::StorageUpdateEvent& /*event*/) {
    _list->refresh();
    keepShownCells();
    // The count is read after the refresh, since an update may add or remove pets.
    _grid->reloadInPlace(_list->getShowPets().size());
}

void StoragePanel::reLoadItem() {
    keepShownCells();
    _grid->reload(_list->getShowPets().size());
}

StoragePetViewPtr StoragePanel::cellOf(const pet::PetStorageInfoPtr& stored) {
    // An unknown id gets a null entry here, which the next line fills. A cell is reused only for
    // the same record object: if pet 7 arrives in a new record, it gets a new cell without a full
    // record, and the next click fetches it again.
    StoragePetViewPtr& cell = _cells[stored->getId()];
    if (!cell || cell->getStoragePet() != stored) cell = std::make_shared<StoragePetView>(stored);
    return cell;
}

// Builds a new map from the cells that are still shown, and creates none. With cells for 3, 5 and
// 9 and pets 5, 9 and 12 on show, 5 and 9 stay, and 12 gets its cell when its box is filled.
void StoragePanel::keepShownCells() {
    std::unordered_map<int, StoragePetViewPtr> shown;
    for (const pet::PetStorageInfoPtr& stored : _list->getShowPets()) {
        if (const auto found = _cells.find(stored->getId()); found != _cells.end()) {
            shown.insert(*found);
        }
    }
    _cells = std::move(shown);
}

void StoragePanel::onClickPet(const StoragePetViewPtr& cell) {
    if (cell->getPet()) {
        openCard(cell->getPet());
        return;
    }
    // The callback holds the cell itself, so the reply has somewhere to go even if the cell has
    // left _cells meanwhile. A null pet opens nothing, and the next click asks again.
    PetService::getInstance().viewSinglePet(
        cell->getStoragePet()->getId(),
        guarded(modal::holdLoading(0.1s), [this, cell](const pet::PetPtr& pet) {
            cell->setPet(pet);
            if (pet) openCard(pet);
        }));
}

void StoragePanel::openCard(const pet::PetPtr& pet) const {
    // Cards opened from the recycle bin hide both action buttons.
    const bool actionsAllowed = _list->getTab() != StorageTab::RECYCLE_BIN;
    modal::create(engine::create<PetProfilePanel>(pet, actionsAllowed));
}

}  // namespace pack
