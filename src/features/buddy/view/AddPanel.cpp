/*
 * Drives the add-friend dialog, where the selected mode decides the prompt, the session field that
 * the text is compared with and the service call that sends it. `init` finds the text field and
 * wires the buttons; after that a press of "ok" runs `onOk`, which shows a message or hands the
 * text to `BuddyService`.
 */
#include "features/buddy/view/AddPanel.h"

#include "connection/session.h"
#include "features/buddy/BuddyService.h"
#include "foundation/ui/uihelper.h"

namespace buddy {

void AddPanel::init() {
    const Node& main = loadLayout("activity/buddy/add/add.csb").child("main");
    _content = &main.child<engine::TextField>("content");
    uihelper::addNodeClickEventListener(main.child("ok"), [this] { onOk(); });
    uihelper::addNodeClickEventListener(main.child("close"), [this] { close(); });

    // `_content` is already set here, as `setMode` writes through it.
    auto& nickname = main.child<engine::Widget>("nickname");
    _modes.add(nickname, [this] { setMode(Mode::NICKNAME); });
    _modes.add(main.child<engine::Widget>("username"), [this] { setMode(Mode::USERNAME); });
    _modes.setDefaultSelected(nickname);
}

void AddPanel::setMode(Mode mode) {
    _mode = mode;
    _content->setPlaceHolder(getPrompt());
}

std::string AddPanel::getPrompt() const {
    return std::string("请输入").append(_mode == Mode::NICKNAME ? NICKNAME_WORD : USERNAME_WORD);
}

void AddPanel::onOk() {
    const std::string& text = _content->getString();
    const bool byNickName = _mode == Mode::NICKNAME;
    // An empty result is unequal to `SUCCESS`, so a request without an outcome leaves the dialog
    // open too, with its text.
    const auto closeIfSent = guarded([this](std::optional<BuddyResult> result) {
        if (result == BuddyResult::SUCCESS) close();
    });

    if (text.empty()) {
        uihelper::createMessageBox(getPrompt());
    } else if (text == (byNickName ? session().nickName : session().userName)) {
        uihelper::createMessageBox("不能添加自己为好友");
    } else if (byNickName) {
        BuddyService::getInstance().sendRequestByNickName(text, closeIfSent);
    } else {
        BuddyService::getInstance().sendAddBuddyRequest(text, closeIfSent);
    }
}

}  // namespace buddy
