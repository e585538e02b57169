// The one-time gift's HUD icon: it carries a badge while the gift is open, and opens the dialog
// that claims it.
#pragma once

#include "native/Value.h"
#include "shell/activity/AbstractActivity.h"

namespace lgiftbag {

class LgiftbagActivity : public AbstractActivity {
public:
    /// Opens the claim dialog, which hands `onClaimed` the claim's reply.
    static void show(Callback<nxq::View> onClaimed);

private:
    void _onStart() override;
    void _start() override;
};

/// Shows the icon only while the gift is open.
struct LgiftbagValidor {
    static void valid(Callback<bool> callback);
};

}  // namespace lgiftbag
