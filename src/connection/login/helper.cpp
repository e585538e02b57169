#include "connection/login/helper.h"

#include <fmt/format.h>

#include "connection/login/CaptchaDialog.h"
#include "connection/login/zones.h"
#include "connection/message/helper.h"
#include "connection/message/writer/extend.h"
#include "connection/net/HttpClient.h"
#include "connection/net/config.h"
#include "connection/session.h"
#include "engine/net/Url.h"
#include "foundation/dialog/modal.h"
#include "foundation/util/log.h"
#include "foundation/util/timer.h"
#include "native/Crypto.h"
#include "native/Xml.h"

namespace login::helper {
namespace {

namespace dispatcher = message::helper;
using enum Error;

constexpr int MAX_RETRIES = 3;

std::string makeForm(const Account& account, std::string_view captcha) {
    std::string form = fmt::format("account={}&loginType={}&password={}&loginDeviceId=1",
                                   engine::percentEncode(account.user),
                                   static_cast<int>(account.loginType), nxq::md5(account.pass));
    if (!captcha.empty()) form += "&captcha=" + engine::percentEncode(captcha);
    return form;
}

std::optional<std::string> element(nxq::View reply, std::string_view name) {
    return reply[name]["_content"].text();
}

/// Finishing renews the guard, so whatever comes late for a chain does nothing.
class Chain : public engine::Singleton<Chain>, public Guarded {
public:
    void start(LoginRequest request, std::string_view captcha) {
        finish();
        _request = std::move(request);
        _retryCount = 0;
        keep(modal::holdLoading());
        keep(util::timer::after(NETWORK_TIMEOUT, [this] { onTimeOut(); }));
        attempt(captcha);
    }

    void shutdown() { finish(); }

private:
    void attempt(std::string_view captcha = {}) {
        HttpClient(NETWORK_TIMEOUT)
            .post(net::config::getEnvironment().loginUrl + "/newLogin.jsp",
                  makeForm(credentials(), captcha),
                  guarded([this](const engine::HttpResponse& response) {
                      const nxq::Value document = nxq::xmlParseString(response.body);
                      onReply(nxq::View(document)["r"]);
                  }));
    }

    void onReply(nxq::View reply) {
        if (!reply["c"].present()) return retry(ERROR_HTTP_FAILED);
        const auto result = element(reply, "c");
        if (result == "ok") return connect(reply);
        if (result == "captcha_p") return askCaptcha(CaptchaDialog::Kind::WITH_ACCOUNT);
        if (result == "captcha") return askCaptcha(CaptchaDialog::Kind::ALONE);
        finish().failed(result == "captcha_c" ? ERROR_CAPTCHA_INCORRECT : ERROR_PASSWORD_INCORRECT);
    }

    void connect(nxq::View reply) {
        util::log::info("登录到http服务器 成功");
        const auto userName = element(reply, "u");
        const auto sessionKey = element(reply, "sid");
        const auto servers = element(reply, "svr");
        if (!userName || !sessionKey || !servers || !reply["zn"].present()) {
            return retry(ERROR_HTTP_FAILED);
        }
        const auto zone = chooseZone(parseZones(element(reply, "zn").value_or("")),
                                     net::config::getEnvironment().zoneId);
        if (!zone) return retry(ERROR_SOCKET_FAILED);
        const auto server = findServer(*servers, zone->server);
        if (!server) return retry(ERROR_HTTP_FAILED);

        _listener = dispatcher::addSocketEventHandler(
            [this](dispatcher::Notice notice) { onNotice(notice); });
        session().nickName = element(reply, "un").value_or("");
        dispatcher::init(zone->field, *userName, *sessionKey, server->host, server->port);
    }

    void onNotice(dispatcher::Notice notice) {
        dispatcher::removeSocketEventHandler(_listener);
        if (notice == dispatcher::ONLINE_STATE_CHANGED_LOGOUT) return retry(ERROR_SOCKET_FAILED);
        const LoginRequest request = finish();
        if (notice == dispatcher::ONLINE_STATE_CHANGED_LOGIN) request.success();
    }

    void askCaptcha(CaptchaDialog::Kind kind) {
        CaptchaDialog::open(kind, [this, request = finish()](std::string_view captcha) {
            start(request, captcha);
        });
    }

    void retry(Error error) {
        util::log::info("login failed,retry time", ++_retryCount);
        if (_retryCount <= MAX_RETRIES) return attempt();
        finish().failed(error);
    }

    void onTimeOut() {
        dispatcher::disconnect();
        finish().failed(ERROR_TIMEOUT);
    }

    /// Stops the timer, closes the indicator and hands back whom to tell.
    LoginRequest finish() {
        _listener.reset();
        renewGuard();
        return std::exchange(_request, {});
    }

    LoginRequest _request;
    int _retryCount = 0;
    engine::Subscription _listener;
};

struct Credentials : Account {};

}  // namespace

Account& credentials() {
    return engine::Context::get<Credentials>();
}

void _login(LoginRequest request) {
    Chain::getInstance().start(std::move(request), {});
}

void installRelogin() {
    message::writer::extend::setRelogin([](const message::writer::extend::LoginCallbacks& caller) {
        _login({caller.success, caller.failed});
    });
}

}  // namespace login::helper
