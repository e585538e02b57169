// The storage: the pets that are not carried, in three tabs, to be sorted, filtered and opened.
#pragma once

#include <array>

#include "foundation/dialog/Panel.h"

namespace pack {

/// Opened with the dialog's close button.
class StoragePanel : public PanelWithImages<StoragePanel> {
public:
    static constexpr std::array pngs{"activity/pack/storage/storage.png",
                                     "activity/pack/storage/bottomframe.png"};
};

}  // namespace pack
