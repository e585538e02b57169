// The guard stones that the player holds, and their composed icon.
#pragma once

#include <vector>

#include "engine/Context.h"
#include "features/material/AbstractMaterialService.h"
#include "features/material/GuardStone.h"

namespace material {

struct GuardIconFactory {
    /// The default picture for an id that the catalogue lacks.
    static engine::NodePtr getIconSprite(int id);
};

class GuardStoneService : public AbstractMaterialService,
                          public engine::Singleton<GuardStoneService> {
public:
    GuardStoneService();

    /// Null for an id that the catalogue lacks, such as the 0 of a pet without a stone.
    const GuardStone* getGuardStoneById(int id) const;

    /// The stones that raise the first property, then those that raise the second, and so on.
    void getUserGuardStoneByAddType(Callback<const HoldingList&> callback,
                                    std::vector<int> properties);

    engine::NodePtr getIconSprite(int id) const override;

private:
    /// The kind's catalogue, which the service holds from its start.
    static Catalogue initMaterial();
    UserMaterialPtr makeHolding(MaterialPtr entry, std::int64_t quantity,
                                std::int64_t usedUp) const override;
};

}  // namespace material
