#include "connection/login/CaptchaDialog.h"

#include "connection/login/helper.h"
#include "connection/net/config.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/TextField.h"
#include "foundation/ui/uihelper.h"

namespace login {
namespace {

struct Names {
    std::string_view layout;
    std::string_view refresh;
    std::string_view submit;
    std::string_view captcha;
};

Names namesOf(CaptchaDialog::Kind kind) {
    if (kind == CaptchaDialog::Kind::WITH_ACCOUNT) {
        return {"captcha/Layer1.csb", "Text_1_0_0_0_0_0", "Button_1", "TextField_3"};
    }
    return {"captcha/Layer.csb", "Image_1/Text_1_0_0_0_8", "Image_1/Button_1_2", "TextField_1"};
}

bool isFilled(std::string_view text, std::string_view request) {
    if (text.empty()) uihelper::createMessageBox(request);
    return !text.empty();
}

}  // namespace

void CaptchaDialog::open(Kind kind, Submit onSubmit) {
    modal::create(engine::create<CaptchaDialog>(kind, std::move(onSubmit)), {.urgent = true});
}

void CaptchaDialog::init() {
    const Names names = namesOf(_kind);
    _layout = &loadLayout(names.layout);
    uihelper::addNodeClickEventListener(_layout->child(names.refresh), [this] { fetchPicture(); });
    uihelper::hearRepeats(_layout->child(names.refresh));  // Each tap fetches a new picture.
    uihelper::addNodeClickEventListener(_layout->child(names.submit), [this] { submit(); });
    fetchPicture();
}

void CaptchaDialog::fetchPicture() {
    const auto show = [this, fetch = ++_fetchCount](const engine::NodePtr& picture) {
        // The server accepts only the answer to its latest picture.
        if (fetch != _fetchCount) return;
        engine::Node& area = _layout->child("Node_1");
        area.removeAllChildren();
        if (picture) area.addChild(picture);
    };
    uihelper::loadSpriteFromNetwork(net::config::getEnvironment().loginUrl + "/captcha.jsp",
                                    guarded(show));
}

void CaptchaDialog::submit() {
    if (_kind == Kind::WITH_ACCOUNT) {
        Account& account = helper::credentials();
        account.user = typed("TextField_1");
        account.pass = typed("TextField_1_0");
        if (!isFilled(account.user, "请输入米卡号") || !isFilled(account.pass, "请输入密码"))
            return;
    }
    const std::string& captcha = typed(namesOf(_kind).captcha);
    if (!isFilled(captcha, "请输入验证码")) return;
    _onSubmit(captcha);
    close();
}

const std::string& CaptchaDialog::typed(std::string_view field) const {
    return _layout->child<engine::TextField>(field).getString();
}

}  // namespace login
