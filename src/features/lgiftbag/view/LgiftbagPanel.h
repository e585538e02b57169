// The gift's dialog. Its only way out is to claim the gift.
#pragma once

#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"
#include "native/Value.h"

namespace lgiftbag {

class LgiftbagPanel : public Panel {
public:
    static constexpr auto png = "activity/lgiftbag/lgiftbag.png";

    explicit LgiftbagPanel(Callback<nxq::View> onClaimed) : _onClaimed(std::move(onClaimed)) {}

private:
    void init() override;
    void get();

    Callback<nxq::View> _onClaimed;
};

}  // namespace lgiftbag
