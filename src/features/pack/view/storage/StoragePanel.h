// The storage: the pets that are not carried, in three tabs, to be sorted, filtered and opened.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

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

    void onTab(pet::StorageTab tab);
    void onTime();
    void onLevel();
    void onProperty();
    void onSpecial();
    void onStorageUpdate(const pet::StorageUpdateEvent& event);
    void reLoadItem();

    void onClickPet(const StoragePetViewPtr& cell);
    void openCard(const pet::PetPtr& pet) const;

    std::optional<StorageList> _list;
    ButtonGroup _tabs;
    engine::Node* _view = nullptr;
    ui::Grid* _grid = nullptr;
};

}  // namespace pack
