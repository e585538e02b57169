// The login server: its status document, login form and captcha.
#pragma once

#include <set>

#include "standin/GameServer.h"
#include "standin/http/HttpServer.h"

namespace standin {

class LoginSite {
public:
    LoginSite(World& world, const LoginConditions& conditions, GameServer& game)
        : _world(world), _conditions(conditions), _game(game) {}

    HttpResponse respond(const HttpRequest& request);
    const std::string& latestCaptcha() const { return _latestCaptcha; }

private:
    HttpResponse newCaptcha(const HttpRequest& request);
    HttpResponse logIn(const HttpRequest& request);
    /// The result that refuses the form, if any.
    std::optional<std::string> checkCaptcha(const HttpRequest& request);
    Account* authenticate(View form);

    World& _world;
    const LoginConditions& _conditions;
    GameServer& _game;
    std::map<std::string, std::string> _captchaByCookie;
    std::set<std::string> _trustedCookies;
    std::string _latestCaptcha;
};

}  // namespace standin
