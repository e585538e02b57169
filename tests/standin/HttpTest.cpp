/*
 * Exercises the HTTP side of the server: the login form, captchas, held requests and the update
 * download. Apart from the held requests, the tests go through fetch(), which carries the cookie
 * from one call to the next, so the order of requests within a test matters. Held requests use raw
 * sockets instead, since fetch() would not return before an answer.
 */
#include "native/Crypto.h"
#include "tests/standin/StandinTest.h"

namespace standin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using Http = StandinTest;

TEST_F(Http, TheFormChecksThePasswordOfANumberOrAName) {
    EXPECT_EQ(fetch("//start.xml?17").body, "<?xml version=\"1.0\"?><r><t>open</t></r>");
    const auto post = [this](const char* account, int type, const char* password) {
        return fetch("/newLogin.jsp", fmt::format("account={}&loginType={}&password={}", account,
                                                  type, nxq::md5(password)))
            .body;
    };
    EXPECT_THAT(post("%E6%99%A8%E9%A3%8E", 1, "breeze"), HasSubstr("<u>10003</u>"));
    EXPECT_THAT(post("10003", 1, "breeze"), HasSubstr("wrong_password"));
    EXPECT_THAT(post("10003", 0, "luopo"), HasSubstr("wrong_password"));
    EXPECT_FALSE(_server.received().back().params.contains("password"));
}

TEST_F(Http, ACaptchaBelongsToItsCookieAndAllowsOneTry) {
    _server.login().captcha = "captcha_p";
    const auto typeIt = [this] {
        return postLogin("demo", "&captcha=" + _server.captchaText())["c"];
    };
    EXPECT_EQ(postLogin("demo")["c"], "captcha_p");
    EXPECT_THAT(fetch("/captcha.jsp").body, StartsWith("\x89PNG"));
    // The wrong guess uses up the captcha, so even the right text fails after it.
    EXPECT_EQ(postLogin("demo", "&captcha=0")["c"], "captcha_c");
    EXPECT_EQ(typeIt(), "captcha_c");

    fetch("/captcha.jsp");
    // Under another cookie the right text is refused, and that try leaves the first visitor's
    // captcha usable.
    const std::string cookie = std::exchange(_cookie, "visitor=other");
    EXPECT_EQ(typeIt(), "captcha_c");
    _cookie = cookie;
    EXPECT_EQ(typeIt(), "ok");
    EXPECT_EQ(postLogin("demo")["c"], "ok");
}

TEST_F(Http, ARequestIsHeldUntilItIsDueOrItsClientGivesUp) {
    nxq::Network network;
    const auto request = [&](std::size_t held) {
        const std::string url = _server.loginUrl();
        auto socket = std::make_unique<nxq::Socket>(network);
        socket->connect("127.0.0.1", std::stoi(url.substr(url.rfind(':') + 1)));
        socket->send("GET //start.xml HTTP/1.1\r\n\r\n");
        // Waits until the server holds this request before another is sent, so that the requests
        // meet the conditions set below in their order: delayed, withheld, withheld, garbage.
        while (_server.heldHttpRequests() < held) {
            network.pollOne();
            _server.poll();
        }
        return socket;
    };
    _server.delay("start.xml", 5s);
    _server.withhold("start.xml");
    _server.withhold("start.xml");
    _server.answer("start.xml", "garbage");
    const auto delayed = request(1);
    auto abandoned = request(2);
    const auto heldToTheEnd = request(3);
    EXPECT_EQ(fetch("//start.xml").body, "garbage");

    // Closing the second socket takes the count from 3 to 2; after 5 s the delayed request is due,
    // which leaves 1.
    abandoned.reset();
    EXPECT_EQ(_server.heldHttpRequests(), 2);
    advance(5s);
    EXPECT_EQ(_server.heldHttpRequests(), 1);
}

TEST_F(Http, DownloadsMatchTheManifestUnlessSpoilt) {
    UpdateConditions& update = _server.update();
    update = {.version = "1.0.1", .files = {{"res/a b.png", "picture"}}};
    const auto matches = [this](const std::string& path) {
        // Read anew on each call, since the settings of the update change between calls.
        const Value manifest = Value::parse(fetch("/update/project.manifest").body);
        return manifest.at("assets").at(path).at("md5") == nxq::md5(fetch("/update/" + path).body);
    };
    EXPECT_TRUE(matches("res/a b.png"));
    EXPECT_EQ(fetch("/update/../scenarios/accounts.json").status, 404);
    update.archive = true;
    EXPECT_TRUE(matches("res/patch.zip"));
    EXPECT_THAT(fetch("/update/res/patch.zip").body, StartsWith("PK"));
    update.badMd5 = true;
    EXPECT_FALSE(matches("res/patch.zip"));
    update.unreachable = true;
    EXPECT_EQ(fetch("/update/project.manifest").status, 503);
}

}  // namespace
}  // namespace standin
