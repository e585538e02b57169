// The storage: the pets that are not carried, in three tabs, to be sorted, filtered and opened.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "features/pack/StorageList.h"
#include "features/pack/view/storage/StoragePetView.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"
#include "foundation/ui/Grid.h"

namespace pack {

/// Opened with the dialog's close button.
class StoragePanel : public PanelWithImages<StoragePanel> {
public:
    static constexpr std::array pngs{"activity/pack/storage/storage.png",
                                     "activity/pack/storage/bottomframe.png"};

private:
    void init() override;
    void loadPet();
    /// Not before the storage has arrived, so that until then the buttons do nothing.
    void wireButtons();

    void onElite() { onTab(pet::StorageTab::ELITE); }
    void onCreature() { onTab(pet::StorageTab::NORMAL); }
    void onFree() { onTab(pet::StorageTab::RECYCLE_BIN); }
    void onTab(pet::StorageTab tab);
    void onTime();
    void onLevel();
    void onProperty();
    void onSpecial();
    void onStorageUpdate(const pet::StorageUpdateEvent& event);
    void reLoadItem();
    /// The cell of the pet, which keeps the full record that was fetched for that very record.
    StoragePetViewPtr cellOf(const pet::PetStorageInfoPtr& stored);
    /// Forgets the cells of the pets that are not on show.
    void keepShownCells();

    void onClickPet(const StoragePetViewPtr& cell);
    void openCard(const pet::PetPtr& pet) const;

    std::optional<StorageList> _list;
    /// By pet id, so that a row that is built again finds its cells.
    std::unordered_map<int, StoragePetViewPtr> _cells;
    ButtonGroup _tabs;
    engine::Node* _view = nullptr;
    ui::Grid* _grid = nullptr;
};

}  // namespace pack
