// The pop-up that tells of the exp and the levels that a pet has gained outside a battle.
#pragma once

#include "foundation/common/MacroCommand.h"
#include "native/Value.h"

namespace pet {

/// The server's change record.
constexpr ParamKey<nxq::Value> PN_CHANGE{"change"};

/// Succeeds as soon as the pop-up shows.
class ShowBaseChangeCommand : public Command {
public:
    void execute(const Params& params) override;
};

using ShowChangeCommand = Macro<ShowBaseChangeCommand>;

}  // namespace pet
