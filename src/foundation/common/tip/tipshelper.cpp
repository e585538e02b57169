/*
 * Shows a tip through a command, and keeps a node's tip in a component on that node, where its
 * click listener finds it.
 */
#include "foundation/common/tip/tipshelper.h"

#include "foundation/common/tip/ShowTipCommand.h"
#include "foundation/ui/uihelper.h"

namespace tipshelper {

void showTips(Tip tip) {
    runCommand<ShowTipsCommand>(Params().set(PN_TIP, std::move(tip)));
}

void addTips(engine::Node& node, Tip tip) {
    auto& stored = node.component<std::optional<Tip>>();
    const bool listening = stored.has_value();
    stored = std::move(tip);
    // The listener reads the stored tip at the tap, so a later call only swaps the tip.
    if (listening) return;

    const auto show = [&stored](const engine::Touch& touch) {
        stored->position = touch.location;
        showTips(*stored);
    };
    uihelper::addNodeClickEventListener(node, uihelper::Press{.onClick = show});
}

}  // namespace tipshelper
