// The bus event that tells of a change in the player's holdings.
#pragma once

#include <string_view>

#include "features/material/UserMaterial.h"
#include "foundation/common/SynEventDispatcher.h"

namespace material {

struct AmountUpdateEvent : MyEvent {
    using Name = EventName<AmountUpdateEvent>;

    static constexpr auto TYPE = SynEventType::AmountUpdateEvent;
    static constexpr Name _ON_USERMATERIAL_CHANGED{"onUserMaterialChanged"};
    static constexpr Name _ON_ADD_USERMATERIAL{"onAddUserMaterial"};
    /// The holding still shows its old quantity; the change to 0 follows.
    static constexpr Name _ON_REMOVE_USERMATERIAL{"onRemoveUserMaterial"};
    static constexpr ParamKey<UserMaterial> HOLDING{"um"};

    AmountUpdateEvent(std::string_view name, const UserMaterialPtr& holding)
        : MyEvent(name, Params().set(HOLDING, holding)) {}

    UserMaterialPtr getUserMaterial() const { return getParams()->share(HOLDING); }
};

}  // namespace material
