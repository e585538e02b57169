#include <future>

#include "tests/engine/WebTest.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Request = const httplib::Request&;
using Response = httplib::Response&;

class HttpTest : public WebTest {
protected:
    HttpTest() {
        const auto echo = [](Request request, Response response) {
            response.body = request.method + " " + request.target + " " + request.body;
        };
        server.Get(".*/echo", echo).Post("/echo", echo);
        server.Get("/cookie", [](Request request, Response response) {
            response.body = request.get_header_value("Cookie");
            response.set_header("Set-Cookie", "visit=7; HttpOnly");
        });
        server.Get("/astray", [](Request, Response r) { r.set_redirect("file:///etc/passwd"); });
        server.Get("/held",
                   [held = _release.get_future().share()](Request, Response) { held.wait(); });
        listen();
    }

    ~HttpTest() override { _release.set_value(); }

    static HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        Http::getInstance().send(std::move(request), [&](const auto& got) { result = got; });
        EXPECT_FALSE(result);
        pollUntil([&] { return result.has_value(); });
        return *result;
    }

private:
    std::promise<void> _release;
};

TEST_F(HttpTest, SendsPathsAndBodiesAsGivenAndPastAnyProxy) {
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    EXPECT_EQ(fetch({.url = url("//a/../echo?17")}).body, "GET //a/../echo?17 ");
    EXPECT_EQ(fetch({HttpMethod::POST, url("/echo"), "a=\0\xFF"s}).body, "POST /echo a=\0\xFF"s);
    EXPECT_EQ(fetch({.url = url("/nothing")}).status, 404);
}

TEST_F(HttpTest, FailuresGiveNoStatusAndNoBody) {
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.url = "file:///etc/passwd"},
             {.url = url("/astray")},
             {.url = "http://127.0.0.1:1/"},
             {.url = ""},
             {.url = url("/echo"), .maxBytes = 4},
         }) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST_F(HttpTest, TimesOutOnceByTheEngineClockWhileOthersGoOn) {
    std::vector<int> statuses;
    Http::getInstance().send({.url = url("/held"), .timeout = 30s},
                             [&](const auto& response) { statuses.push_back(response.status); });
    wait(29s);
    EXPECT_TRUE(fetch({.url = url("/echo")}).ok());
    EXPECT_EQ(Http::getInstance().inFlight(), 1);
    wait(2s);
    EXPECT_EQ(statuses, std::vector{0});
    EXPECT_EQ(Http::getInstance().inFlight(), 0);
}

TEST_F(HttpTest, CookiesOutliveTheRunInAnOwnerOnlyFile) {
    const Path file = writable() / "cookie.txt";
    nxq_ccfix_enableHttpCookies(file);
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "");
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "visit=7");
    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);

    Context::reset<Http>();
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "");
    nxq_ccfix_enableHttpCookies(file);
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "visit=7");
}

}  // namespace
}  // namespace engine
