/*
 * Ends a panel by one path, finish, whether its dialog closes or the node is removed.
 */
#include "foundation/dialog/Panel.h"

#include "engine/Errors.h"
#include "foundation/util/timer.h"

void Panel::close() {
    if (const auto close = _close) close();
}

void Panel::closeAfter(engine::Seconds delay) {
    refuseTouches();
    keep(util::timer::after(delay, [this] { close(); }));
}

void Panel::finish(bool closedByButton) {
    // A closing dialog calls this and then removes the node, which calls it again through
    // onRemoved; the released guard stops the second run.
    if (isReleased()) return;
    releaseGuard();
    // A panel that fails here must still leave the screen.
    engine::callSafely(&Panel::dispose, this, closedByButton);
    resource::manager::removeTextureAndSpriteFrames(getImages());
}

engine::Layout& Panel::loadLayout(std::string_view path) {
    auto& layout = addChild(engine::Layout::require(path));
    setContentSize(layout.getContentSize());
    return layout;
}
