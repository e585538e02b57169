/*
 * Answers the status document, the captcha image and the login form, each by its exact path. A
 * captcha is remembered under the visitor's cookie, and logIn checks it before the account. A
 * login that succeeds gives a session key from the game server, with the address to use it at. The
 * conditions are held by reference, so a change to them counts from the next request.
 */
#include "standin/http/LoginSite.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "native/Crypto.h"
#include "standin/http/Captcha.h"

namespace standin {
namespace {

constexpr auto ZONES = "121 开发岛/0/1;2 测试岛/0/1;200001 新手岛/0/5;200002 洛珀岛/0/2";
constexpr std::uint16_t DEAD_PORT = 1;
constexpr int BY_GAME_NAME = 1;

// Writes the elements in the given order under one root, with their text escaped: {"c", "ok"}
// becomes <r><c>ok</c></r> after the XML declaration.
HttpResponse document(std::initializer_list<std::pair<const char*, std::string>> elements) {
    pugi::xml_document xml;
    pugi::xml_node root = xml.append_child("r");
    for (const auto& [name, text] : elements) root.append_child(name).text() = text.c_str();
    std::ostringstream body;
    xml.save(body, "", pugi::format_raw);
    return {.type = "text/xml; charset=utf-8", .body = body.str()};
}

}  // namespace

HttpResponse LoginSite::respond(const HttpRequest& request) {
    if (request.path == "//start.xml") return document({{"t", _conditions.status}});
    if (request.path == "/captcha.jsp") return newCaptcha(request);
    if (request.path == "/newLogin.jsp") return logIn(request);
    return {.status = 404};
}

HttpResponse LoginSite::newCaptcha(const HttpRequest& request) {
    const std::string cookie =
        request.cookie.empty() ? "visitor=" + nxq::toHex(nxq::randomKey()) : request.cookie;
    // A new captcha replaces the cookie's former one. The key leaves out "; Path=/", which a
    // client does not send back.
    _latestCaptcha = _captchaByCookie[cookie] = std::to_string(_world.between(1000, 9999));
    return {.type = "image/png",
            .body = drawCaptcha(_latestCaptcha, _world.random()),
            .setCookie = request.cookie.empty() ? cookie + "; Path=/" : ""};
}

HttpResponse LoginSite::logIn(const HttpRequest& request) {
    if (const auto refusal = checkCaptcha(request)) return document({{"c", *refusal}});
    Account* account = authenticate(request.fields);
    if (!account) return document({{"c", "wrong_password"}});

    const std::uint16_t port = _conditions.deadGamePort ? DEAD_PORT : _game.port();
    return document({{"c", "ok"},
                     {"un", account->nickName()},
                     {"sid", _game.issueSessionKey(*account)},
                     {"u", account->userName()},
                     {"svr", fmt::format("127.0.0.1:{}", port)},
                     {"zn", _conditions.zones.value_or(ZONES)}});
}

std::optional<std::string> LoginSite::checkCaptcha(const HttpRequest& request) {
    if (_conditions.captcha.empty() || _trustedCookies.contains(request.cookie)) return {};
    const auto typed = View(request.fields)["captcha"].text();
    // Nothing was typed yet, so the configured result asks for a captcha.
    if (!typed) return _conditions.captcha;

    // Extracting uses the captcha up, whether or not the answer is right. If 4821 was shown and
    // 4812 typed, typing 4821 next fails too, until a new image is fetched. A right answer makes
    // the cookie trusted, so a wrong password after it does not bring the captcha back.
    const auto shown = _captchaByCookie.extract(request.cookie);
    if (!shown || shown.mapped() != typed) return "captcha_c";
    _trustedCookies.insert(request.cookie);
    return {};
}

Account* LoginSite::authenticate(View form) {
    const std::string name = form["account"].text().value_or("");
    Account* account = form["loginType"].integer() == BY_GAME_NAME ? _world.findByNickName(name)
                                                                   : _world.findByUserName(name);
    // An account without a password cannot log in here, and gets the same answer as an unknown
    // name.
    if (!account || account->identity().password.empty()) return nullptr;
    // The form carries the MD5 digest of the password, not the password itself; a missing field
    // matches nothing.
    return form["password"].text() == nxq::md5(account->identity().password) ? account : nullptr;
}

}  // namespace standin
