/*
 * Shows the login form and takes the player from a saved or typed account to the preload. The
 * form, the list of saved accounts and the login itself share helper::credentials(): fill and
 * setLoginType write to it, submit puts the typed texts there, and onLoggedIn saves it. A login
 * runs in two steps, first a request for the server's status and then, only if that is open, the
 * login proper. The saved list keeps the account on show at its front, and the drop-down offers
 * the rest.
 */
#include "app/login/scene.h"

#include <fmt/format.h>

#include "app/login/SavedAccounts.h"
#include "app/preload/PreLoadManager.h"
#include "connection/login/helper.h"
#include "connection/net/HttpClient.h"
#include "connection/net/config.h"
#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "foundation/CoordinateController.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/blend/BlendDecorator.h"
#include "foundation/util/ccfix.h"
#include "native/Xml.h"

namespace login::scene {
namespace {

using engine::TextField;
using helper::credentials;

constexpr engine::Vec2 LOGO_POSITION{645, 350};
constexpr int LOGO_LAST_FRAME = 1195;
constexpr int FORM_Z_ORDER = 3;
constexpr engine::Size BOX_SIZE{300, 50};
constexpr float BOX_FONT_SIZE = 26;
constexpr engine::Color BOX_TEXT_COLOR{0x3B, 0x2A, 0x18};
/// Far more than any account or password, and far less than a saved record can hold.
constexpr std::size_t BOX_MAX_LENGTH = 256;
/// By the number of saved accounts.
constexpr float LIST_HEIGHTS[SavedAccounts::LIMIT + 1] = {0, 0, 40, 85, 140};
constexpr std::string_view NETWORK_TROUBLE = "网络异常，请稍候再试";

// No status at all means that the reply could not be read. Any status without a text of its own,
// an empty one included, is told as a server that is not open.
std::string_view refusalFor(const std::optional<std::string>& status) {
    if (!status) return NETWORK_TROUBLE;
    if (status == "delayopen") return "亲爱的小洛珀，洛珀传说将延迟开服,请稍后再来！";
    if (status == "closed") return "亲爱的小洛珀，夜已经深了，请早点休息，明天再来继续洛珀之旅吧！";
    return "亲爱的小洛珀，当前的服务器并未开启！";
}

std::string_view textFor(helper::Error error) {
    using enum helper::Error;
    switch (error) {
        case ERROR_HTTP_FAILED:
        case ERROR_TIMEOUT: return NETWORK_TROUBLE;
        case ERROR_CAPTCHA_INCORRECT: return "验证码错误";
        case ERROR_SOCKET_FAILED: return "登录失败，请重试！";
        // Every error without a case above is told as a wrong account or password, so a new kind
        // of error needs its own case.
        default: return "亲爱的小洛珀\n您所输入的账号或者密码不正确~";
    }
}

void showFailure(helper::Error error) {
    const auto button = engine::create<engine::Button>(engine::Button::Looks{
        "login/btn_zhidaole_01.png", "login/btn_zhidaole_02.png", "login/btn_zhidaole_02.png"});
    button->setName("zhidaole");
    // The button carries no handler: the player is left on the form, with the texts still filled
    // in, to try again.
    uihelper::createMessageBox(textFor(error), {.buttons = {{button, nullptr}}});
}

/// None for a reply that cannot be read.
std::optional<std::string> readStatus(const engine::HttpResponse& response) {
    // Kept in a variable because the view below only looks into it. A reply of <r><t>open</t></r>
    // gives open; one without the inner element gives none, and an empty element gives an empty
    // string.
    const nxq::Value document = nxq::xmlParseString(response.body);
    const nxq::View status = nxq::View(document)["r"]["t"];
    if (!status.present()) return std::nullopt;
    return status["_content"].text().value_or("");
}

/// After a kick-out the next screen is built before the former one is left.
struct LivingScreens : engine::Singleton<LivingScreens> {
    int count = 0;
};

class LoginScreen : public Panel {
private:
    // The order matters: the form must be found before anything is looked up in it, both boxes
    // must exist before a login type is set, and the fields are filled last. With no saved
    // account, a default Account supplies the empty texts and the login type.
    void init() override {
        ++LivingScreens::getInstance().count;
        engine::Layout& layout = loadLayout("login/LoginLayer.csb");
        addLogo(layout);
        MusicManager::getInstance().preloadBackgroundMusic();
        setAnchorPoint({0.5, 0.5});
        setPosition(CoordinateController::getInstance().getCenter());
        layout.child("ListView_1").setLocalZOrder(FORM_Z_ORDER);
        _form = &layout.child("ListView_1/Panel_1");

        _accountBox = &addBox("username", "account");
        _passwordBox = &addBox("password", "secret");
        _passwordBox->setPasswordEnabled(true);
        _passwordBox->setPlaceHolder("请输入密码");
        for (const LoginType type : {LoginType::ACCOUNT_NUMBER, LoginType::GAME_NAME}) {
            _radios.add(radio(type), [this, type] { setLoginType(type); });
        }
        uihelper::addNodeClickEventListener(_form->child("Button_3"), [this] { submit(); });
        initList();
        fill(_saved.list().empty() ? Account{} : _saved.list().front());
    }

    void dispose(bool /*closedByButton*/) override { --LivingScreens::getInstance().count; }

    resource::manager::ImageList getImages() const override {
        // Relies on dispose having lowered the count. When a former screen closes beside its
        // successor, the count goes from 2 to 1 and no images are named, since the new screen
        // still uses them; the last screen brings it to 0 and names all four.
        if (LivingScreens::getInstance().count > 0) return {};
        return {"login/Plist.png", "login/Plist1.png", "login/Plist3.png", "login/Plist_logo.png"};
    }

    static void addLogo(engine::Layout& layout) {
        auto& logo = layout.addChild(engine::Layout::require("login/login_logo 1.csb"));
        logo.setPosition(LOGO_POSITION);
        BlendDecorator::setBlendMode(logo);
        logo.getTimeline().play(0, LOGO_LAST_FRAME, false);
    }

    TextField& addBox(std::string_view holderName, std::string name) {
        Node& holder = _form->child(holderName);
        auto& box = holder.add<TextField>(BOX_SIZE, BOX_FONT_SIZE, "login/input.png");
        box.setName(std::move(name));
        box.setPosition(holder.getContentSize().center());
        box.setTextColor(BOX_TEXT_COLOR);
        box.setMaxLength(BOX_MAX_LENGTH);
        return box;
    }

    engine::Widget& radio(LoginType type) const {
        // The layout counts its buttons from 1, so the type with value 0 is Button_1.
        return _form->child<engine::Widget>(fmt::format("Button_{}", static_cast<int>(type) + 1));
    }

    void setLoginType(LoginType type) {
        credentials().loginType = type;
        _accountBox->setPlaceHolder(type == LoginType::GAME_NAME ? "请输入洛珀名" : "请输入米卡号");
    }

    // Copies the whole account into the shared credentials, then brings the form into line. The
    // login type is set outright as well, so the placeholder is right whether or not selecting the
    // radio calls back.
    void fill(const Account& account) {
        credentials() = account;
        _accountBox->setString(account.user);
        _passwordBox->setString(account.pass);
        _radios.selected(radio(account.loginType));
        setLoginType(account.loginType);
    }

    // The list of the saved accounts but the first

    engine::Sprite& arrow() const { return _form->child<engine::Sprite>("btn_xiala_02_1"); }

    // Index 0 is the account in the fields, so the entries in use begin with index 1, whose label
    // is Text_1_2.
    engine::Label& entry(std::size_t index) const {
        return _form->child<engine::Label>(fmt::format("Text_1_{}", index + 1));
    }

    void initList() {
        showList(false);
        // With one account or none there is nothing to choose, so the arrow is hidden and no
        // listener is attached.
        arrow().setVisible(_saved.list().size() > 1);
        if (!arrow().isVisible()) return;
        uihelper::addNodeClickEventListener(arrow(), [this] { showList(!_listOpen); });
        uihelper::hearRepeats(arrow());  // Each tap opens or closes the list.
        // Widgets, because a plain node would answer through the password box while hidden.
        for (std::size_t i = 1; i < _saved.list().size(); ++i) {
            // The listener keeps a place in the list and not an account, so it stays right when
            // picking changes the order.
            util::ccfix::addWidgetClickEventListener(entry(i).child<engine::Widget>("touch"),
                                                     [this, i](engine::Widget&) { pick(i); });
        }
    }

    void showList(bool open) {
        _listOpen = open;
        const auto& accounts = _saved.list();
        arrow().setImage(open ? "login/btn_xiala_01.png" : "login/btn_xiala_02.png");
        Node& background = _form->child("Image_1");
        background.setVisible(open);
        // The height counts the account in the fields too: three saved accounts show two entries
        // and give 85. SavedAccounts keeps at most LIMIT accounts, so the index stays inside the
        // table.
        background.setContentSize(
            {background.getContentSize().width, LIST_HEIGHTS[accounts.size()]});
        for (std::size_t i = 1; i < SavedAccounts::LIMIT; ++i) {
            const bool shown = open && i < accounts.size();
            entry(i).setVisible(shown);
            // Texts are set at each opening, which is how a changed order reaches the labels.
            if (shown) entry(i).setString(accounts[i].user);
            // Looked up by a call that may give null, since not every entry need have a separator
            // in the layout.
            Node* separator = _form->getChildByName(fmt::format("Image_1_{}", i));
            if (separator) separator->setVisible(shown);
        }
    }

    // From A, B, C, picking index 2 gives C, A, B and puts C into the fields. The file keeps the
    // old order until a login succeeds.
    void pick(std::size_t index) {
        _saved.moveToFront(index);
        fill(_saved.list().front());
        showList(false);
    }

    // Logging in

    void submit() {
        // Typed text reaches the shared credentials only here, and helper::_login is handed no
        // account of its own, so this has to come before the request. An empty account is reported
        // before an empty password.
        credentials().user = _accountBox->getString();
        credentials().pass = _passwordBox->getString();
        if (credentials().user.empty())
            uihelper::createMessageBox("请输入账号");
        else if (credentials().pass.empty())
            uihelper::createMessageBox("请输入密码");
        else
            requestStatus();
    }

    void requestStatus() {
        // Whole seconds since the epoch, put into the query so that the address differs from one
        // second to the next and an old cached reply does not fit.
        const auto seconds = engine::Clock::getInstance().wallTime().time_since_epoch() / 1s;
        const auto onReply = guarded([this](const engine::HttpResponse& response) {
            const auto status = readStatus(response);
            // An empty status compares unequal to any text, so an unreadable reply goes on to the
            // refusal.
            if (status == "open") return logIn();
            uihelper::createMessageBox(refusalFor(status));
        });
        // The server's address does have two slashes.
        HttpClient(helper::NETWORK_TIMEOUT)
            .get(fmt::format("{}//start.xml?{}", net::config::getEnvironment().loginUrl, seconds),
                 modal::opening().guarded(modal::holdLoading(), onReply));
    }

    void logIn() {
        // Success works on this screen and so goes through guarded; showFailure is a free function
        // that uses none of its members, and is passed as it is.
        helper::_login({.success = guarded([this] { onLoggedIn(); }), .failed = showFailure});
    }

    void onLoggedIn() {
        // Saved only after a successful login, so a mistyped account or password does not enter
        // the list.
        _saved.remember(credentials());
        uihelper::createMessageBox("亲爱的小洛珀\n您的账号在手机上登录了,电脑账号将自动下线！",
                                   {.ok = [] { PreLoadManager::getInstance().start(); }});
    }

    // These point to nodes inside the layout, which the screen does not own through them. They are
    // null until init has run.
    Node* _form = nullptr;
    TextField* _accountBox = nullptr;
    TextField* _passwordBox = nullptr;
    ButtonGroup _radios;
    SavedAccounts _saved;
    bool _listOpen = false;
};

}  // namespace

engine::ScenePtr create() {
    auto scene = engine::create<engine::Scene>();
    scene->add<LoginScreen>();
    return scene;
}

}  // namespace login::scene
