// Finds the service of a material type.
#pragma once

#include "features/material/MaterialService.h"

namespace material {

struct MaterialFactory {
    /// Null for all but clothes, items, money, guard stones and star gods.
    static MaterialService* getService(int type);

    /// The default picture for a type without a service.
    static engine::NodePtr getIconSprite(int type, int id);
    /// The same, with the large picture of clothes brought down to the size of the others.
    static engine::NodePtr getSlotIcon(int type, int id);
};

}  // namespace material
