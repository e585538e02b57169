/*
 * Runs Http against a web server on this machine and checks what is sent, what comes back and what
 * is kept. fetch sends one request and polls until its callback has run, so most tests read like
 * plain calls. Context::reset drops the Http in use, as the end of a run would, and leaves the
 * cookie file as the only memory.
 */
#include <future>

#include <openssl/evp.h>
#include <openssl/x509.h>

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
        // Each request here blocks on a shared future, which many handlers can wait for at once,
        // so this route gives no answer while a test runs.
        server.Get("/held",
                   [held = _release.get_future().share()](Request, Response) { held.wait(); });
        listen();
    }

    // Lets a handler still waiting at /held return before the destructor of the base class runs.
    ~HttpTest() override { _release.set_value(); }

    static HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        Http::getInstance().send(std::move(request), [&](const auto& got) { result = got; });
        // The callback must not run inside send, even for a request that cannot start, such as one
        // with an empty url.
        EXPECT_FALSE(result);
        pollUntil([&] { return result.has_value(); });
        return *result;
    }

private:
    std::promise<void> _release;
};

// A request sent by way of this proxy would fail unless something listened on port 1. The no_proxy
// names are cleared, as they could exempt the local address and hide the use of the proxy.
TEST_F(HttpTest, SendsPathsAndBodiesAsGivenAndPastAnyProxy) {
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    EXPECT_EQ(fetch({.url = url("//a/../echo?17")}).body, "GET //a/../echo?17 ");
    // The s suffix keeps what follows the null, so the body is four bytes long.
    EXPECT_EQ(fetch({HttpMethod::POST, url("/echo"), "a=\0\xFF"s}).body, "POST /echo a=\0\xFF"s);
    EXPECT_EQ(fetch({.url = url("/nothing")}).status, 404);
}

TEST_F(HttpTest, FailuresGiveNoStatusAndNoBody) {
    // /echo would answer with the ten bytes "GET /echo ", so a limit of 4 must fail the request
    // and drop the body, not shorten it. A redirect must not lead from http to a file either.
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
    // 29 seconds left the held request waiting; 31 pass its limit of 30. A single 0 in statuses
    // shows that the callback ran once.
    wait(2s);
    EXPECT_EQ(statuses, std::vector{0});
    EXPECT_EQ(Http::getInstance().inFlight(), 0);
}

TEST_F(HttpTest, CookiesOutliveTheRunInAnOwnerOnlyFile) {
    const Path file = writable() / "cookie.txt";
    Http::getInstance().enableCookies(file);
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "");
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "visit=7");
    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);

    // The new Http sends no cookie until it is given the file. The cookie was set without an
    // expiry date, yet it is kept past the run.
    Context::reset<Http>();
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "");
    Http::getInstance().enableCookies(file);
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "visit=7");
}

TEST_F(HttpTest, ADamagedCookieFileIsNotTrustedAndAFailedSaveIsReported) {
    const Path file = writable() / "cookie.txt";
    Http::getInstance().enableCookies(file);
    fetch({.url = url("/cookie")});
    const std::string saved = readFile(file).value();
    const std::string damages[] = {saved.substr(0, saved.size() - 2), "\x01\xfe\tz\n\x7f", ""};
    // With each damaged content no cookie is sent at all. The answer then sets the same cookie
    // again, so the file gets its first bytes back.
    for (const std::string& damaged : damages) {
        ASSERT_TRUE(writeFile(file, damaged));
        Context::reset<Http>();
        Http::getInstance().enableCookies(file);
        EXPECT_EQ(fetch({.url = url("/cookie")}).body, "") << damaged;
        EXPECT_EQ(readFile(file), saved);
    }

    std::filesystem::remove(file);
    // A folder in the file's place makes the save fail, but the cookie stays in memory, as the
    // later request shows.
    std::filesystem::create_directory(file);
    Context::reset<Http>();
    Http::getInstance().enableCookies(file);
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot write")));
    // The next answer saves again, though the cookies are the same.
    std::filesystem::remove(file);
    EXPECT_EQ(fetch({.url = url("/cookie")}).body, "visit=7");
    EXPECT_EQ(readFile(file), saved);
}

/// A certificate for this machine that no authority has signed.
class SelfSigned {
public:
    SelfSigned() {
        X509* certificate = _certificate.get();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, _key.get());
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Subject and issuer are the same, as in any self-signed certificate. The signature covers
        // the fields set before it, so signing comes last.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, _key.get(), EVP_sha256());
    }

    X509* certificate() const { return _certificate.get(); }
    EVP_PKEY* key() const { return _key.get(); }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> _certificate{X509_new(), X509_free};
};

TEST_F(HttpTest, RefusesACertificateThatNoAuthoritySigned) {
    const SelfSigned identity;
    httplib::SSLServer secure(identity.certificate(), identity.key());
    secure.Get("/echo", [](Request, Response response) { response.body = "plain"; });
    const int port = secure.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks, so it gets a thread of its own; the port is already known from the
    // bind.
    const std::jthread serving([&] { secure.listen_after_bind(); });
    pollUntil([&] { return secure.is_running(); });

    const HttpResponse response = fetch({.url = fmt::format("https://127.0.0.1:{}/echo", port)});
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    Context::reset<Http>();
    // Makes listen_after_bind return. Without it the destructor of serving would wait for ever, so
    // the test must not return early above.
    secure.stop();
}

}  // namespace
}  // namespace engine
