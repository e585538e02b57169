/*
 * Centres a tab's layout, and carries a claim from the busy hold through the reply to the tab's
 * own step and the event.
 */
#include "features/sign/view/SignTab.h"

#include <utility>

#include "connection/message/request.h"
#include "engine/layout/Layout.h"
#include "foundation/dialog/modal.h"

namespace sign {

engine::Node& SignTab::loadTab(std::string_view path) {
    auto& layout = loadLayout(path);
    const engine::Size size = layout.getContentSize();
    // A layout larger than the container gets a negative offset and overhangs evenly on both
    // sides.
    setPosition({(_area.width - size.width) / 2, (_area.height - size.height) / 2});
    return layout.child("main");
}

void SignTab::claim(void (SignService::*send)(Reply), SignEvent::Key key,
                    std::function<void()> then) {
    if (!_next) return;

    const auto done = guarded(std::move(then));
    (SignService::getInstance().*send)(holding(modal::holdBusy(), [done, key](nxq::View reply) {
        // A refusal leaves `_next` and the button as they were, so the player can try again.
        if (!message::succeeded(reply)) return;
        done();
        bus().dispatchEvent(SignEvent(SignEvent::SIGN, key));
    }));
}

}  // namespace sign
