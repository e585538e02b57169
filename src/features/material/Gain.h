// Tells the player what a request gave, and what it could not give.
#pragma once

#include <optional>
#include <vector>

#include "features/material/MaterialCommonData.h"
#include "features/material/MaterialFailData.h"
#include "foundation/common/Callback.h"

namespace material {

struct Gain {
    /// Takes the goods of a reward key and shows them in the gain pop-up. When nothing was gained
    /// there is no pop-up, and `onClosed` is not called.
    static void showBonus(int key, Callback<> onClosed = nullptr);

    /// One message box for all the refusals. Without any, `done` is called at once.
    static void showFailMsgWithArray(const std::optional<std::vector<MaterialFailData>>& refusals,
                                     Callback<> done = nullptr);
};

}  // namespace material
