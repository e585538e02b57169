#include "features/sign/view/SignTab.h"

#include <utility>

#include "engine/layout/Layout.h"

namespace sign {

engine::Node& SignTab::loadTab(std::string_view path) {
    auto& layout = loadLayout(path);
    const engine::Size size = layout.getContentSize();
    setPosition({(_area.width - size.width) / 2, (_area.height - size.height) / 2});
    return layout.child("main");
}

void SignTab::claim(void (SignService::*send)(Reply), SignEvent::Key key,
                    std::function<void()> then) {
    if (!_next || _claiming) return;
    _claiming = true;

    const auto done = guarded([this, then = std::move(then)](bool succeeded) {
        _claiming = false;
        if (succeeded) then();
    });
    const auto onReply = [done, key](nxq::View reply) {
        const bool succeeded = reply["r"].integer() == 1;
        done(succeeded);
        if (succeeded) bus().dispatchEvent(SignEvent(SignEvent::SIGN, key));
    };
    (SignService::getInstance().*send)(orElse(onReply, guarded([this] { _claiming = false; })));
}

}  // namespace sign
