/*
 * Runs HTTP requests through libcurl's multi interface while the frame loop goes on. send makes a
 * Transfer and starts it; after that the poller calls poll, which lets libcurl move data, notes
 * which transfers have ended and runs at most one callback before it returns. The first request
 * makes the Connection, which later ones share. If the library cannot be loaded, a Refusal is
 * queued instead and poll answers it. Callbacks therefore run from poll and not from send.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <list>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Director.h"
#include "engine/Errors.h"
#include "engine/Module.h"
#include "engine/net/module/HttpModule.h"

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 5;

const HttpModule& curl() {
    return loadedModule<HttpModule>();
}

// A deleter without state that frees a libcurl object through the module's function pointer,
// looked up at the moment of the call.
template <auto HttpModule::*FREE>
struct Free {
    void operator()(auto* object) const { (curl().*FREE)(object); }
};

using Easy = std::unique_ptr<CURL, Free<&HttpModule::easyCleanup>>;

// Must outlive the other libcurl objects, so Connection declares it first: it is then built first
// and destroyed last.
struct Library {
    Library() { curl().globalInit(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl().globalCleanup(); }
};

/// Lends its cookies to every request, and writes the file itself, because the library's own
/// writer leaves it readable by all.
class CookieJar {
public:
    explicit CookieJar(Path file) : _file(std::move(file)), _saved(readFile(_file).value_or("")) {
        // The share is set up before a handle joins it, since libcurl refuses to change one that
        // is in use.
        curl().shareSetopt(_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        // This handle sends no request. It joins the share only to put cookies in and to read them
        // out.
        lendTo(_keeper.get());
        std::istringstream lines(_saved);
        // Each line is saved with its end, so a line without one was cut off.
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            curl().easySetopt(_keeper.get(), CURLOPT_COOKIELIST, line.c_str());
        }
    }

    void lendTo(CURL* easy) const {
        curl().easySetopt(easy, CURLOPT_SHARE, _share.get());
        curl().easySetopt(easy, CURLOPT_COOKIEFILE, "");  // Turns cookies on, and reads no file.
    }

    // Runs as each transfer completes, so it writes only when the cookies differ from the text
    // last read or written.
    void save() {
        curl_slist* list = nullptr;
        curl().easyGetinfo(_keeper.get(), CURLINFO_COOKIELIST, &list);
        // The loop below moves list along, so the owner keeps the head, from which the whole list
        // is freed.
        const std::unique_ptr<curl_slist, Free<&HttpModule::slistFreeAll>> owner(list);
        std::string text;
        for (; list; list = list->next) text += fmt::format("{}\n", list->data);

        if (text == _saved) return;
        // Kept only once written, so that a save that failed is tried again.
        if (writeFile(_file, text)) {
            _saved = std::move(text);
        } else {
            reportError(fmt::format("cannot write {}", _file.string()));
        }
    }

private:
    Path _file;
    std::string _saved;
    std::unique_ptr<CURLSH, Free<&HttpModule::shareCleanup>> _share{curl().shareInit()};
    Easy _keeper{curl().easyInit()};
};

/// The hosts that the environment exempts from its proxy, and always this machine.
std::string hostsWithoutProxy() {
    // The lower-case name wins when both are set. With a value of "a,b" the result is the local
    // entries followed by "a,b"; a lone "*" is returned as it is, because libcurl takes it as a
    // wildcard only when it stands alone.
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

/// One request, from `send` until its callback.
class Transfer {
public:
    // libcurl keeps a pointer to this object for its writes, so a transfer must stay at its
    // address. That is why it cannot be copied and lives in a std::list, whose splice hands over
    // the node without moving the object.
    Transfer(CURLM* multi, std::shared_ptr<CookieJar> jar, HttpRequest request,
             Http::Callback callback)
        : _multi(multi),
          _jar(std::move(jar)),
          _request(std::move(request)),
          _callback(std::move(callback)) {
        configure();
        if (_jar) _jar->lendTo(_easy.get());
        // A handle that cannot be added is over at once, and a later poll completes it with this
        // error.
        if (const CURLMcode code = curl().multiAddHandle(_multi, _easy.get())) {
            _failure = curl().multiStrerror(code);
        }
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle must leave the multi handle before _easy cleans it up.
    ~Transfer() { curl().multiRemoveHandle(_multi, _easy.get()); }

    const CURL* handle() const { return _easy.get(); }
    // An empty string still counts as a value, so isOver is true after a success too.
    void setResult(CURLcode code) { _failure = code == CURLE_OK ? "" : curl().easyStrerror(code); }

    bool isOver() const { return _failure || _clock.now() - _start >= _request.timeout; }
    bool hasProgress() const { return _request.onProgress && _body.size() > _reported; }

    // Chunks that arrive within one poll give a single report with the total: 1000 bytes and then
    // 2000 are reported as 3000.
    void reportProgress() {
        _reported = _body.size();
        _request.onProgress(_reported);
    }

    void complete() {
        // Cookies are saved before the callback and whatever the outcome, even after a timeout.
        if (_jar) _jar->save();
        // No recorded result means that the time ran out. An HTTP error is no failure here: a 404
        // gives status 404, its body and an empty error.
        HttpResponse response{.error = _failure.value_or("Timed out")};
        if (response.error.empty()) {
            long status = 0;
            curl().easyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
            response = {static_cast<int>(status), std::move(_body)};
        }
        if (_callback) _callback(response);
    }

private:
    void configure() {
        // libcurl reads these values as C variable arguments, so each must have the exact type
        // that it expects, such as 1L and not 1. It copies strings, so a temporary will do.
        const auto set = [this](CURLoption option, auto value) {
            curl().easySetopt(_easy.get(), option, value);
        };
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // What began with a checked certificate is not redirected to plain text.
        set(CURLOPT_REDIR_PROTOCOLS_STR,
            _request.url.starts_with("https") ? "https" : "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // The body is not copied by libcurl and must live as long as the transfer, which _request
        // ensures. The explicit size lets it contain zero bytes.
        if (_request.method == HttpMethod::POST) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            set(CURLOPT_POSTFIELDS, _request.body.data());
        }
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // A body of exactly maxBytes passes, and one byte more ends the transfer with a write
        // error. The unnamed size argument is 1 by libcurl's contract, so count is in bytes.
        if (self._body.size() + count > self._request.maxBytes) return CURL_WRITEFUNC_ERROR;
        self._body.append(bytes, count);
        return count;
    }

    const Clock& _clock = Clock::getInstance();
    std::chrono::nanoseconds _start = _clock.now();
    CURLM* _multi;
    std::shared_ptr<CookieJar> _jar;
    HttpRequest _request;
    Http::Callback _callback;
    std::string _body;
    std::size_t _reported = 0;
    /// Set once the transfer has ended: empty if it went well.
    std::optional<std::string> _failure;
    // Declared after _jar and so destroyed before it, because libcurl does not free a share that a
    // handle still uses.
    Easy _easy{curl().easyInit()};
};

/// What every request shares, made with the first.
struct Connection {
    Library library;
    std::unique_ptr<CURLM, Free<&HttpModule::multiCleanup>> multi{curl().multiInit()};
    std::shared_ptr<CookieJar> jar;
};

/// A request that could not be sent, answered at the next poll as every failure is.
struct Refusal {
    Http::Callback callback;
    std::string error;
};

}  // namespace

struct Http::Impl {
    std::optional<Path> cookieFile;
    // Stands before the transfers, so that they are destroyed first, while their multi handle
    // still exists.
    std::optional<Connection> connection;
    std::list<Transfer> transfers;
    std::list<Refusal> refused;
    Subscription poller = Director::getInstance().addPoller([this] { return poll(); });

    /// Once the library has failed to load, each request fails at once.
    bool unavailable = false;

    /// Null when the library cannot be loaded, which is reported the first time.
    Connection* connect() {
        if (connection) return &*connection;
        if (unavailable) return nullptr;
        try {
            connection.emplace();
        } catch (const std::runtime_error& error) {
            unavailable = true;
            reportError(error.what());
            return nullptr;
        }
        // The jar calls libcurl as it is made, so it has to wait for the global set-up in
        // Connection.
        if (cookieFile) connection->jar = std::make_shared<CookieJar>(*cookieFile);
        return &*connection;
    }

    // Needs a connection: send has just obtained one, and poll comes here only when there is a
    // transfer. Results are only noted, and the callbacks are left to poll.
    void perform() {
        int count = 0;
        CURLM* multi = connection->multi.get();
        curl().multiPerform(multi, &count);
        while (const CURLMsg* message = curl().multiInfoRead(multi, &count)) {
            std::ranges::find(transfers, message->easy_handle, &Transfer::handle)
                ->setResult(message->data.result);
        }
    }

    bool poll() {
        if (!refused.empty()) {
            // Taken out of the queue before the call, since the callback may send again and add to
            // it.
            const Refusal refusal = std::move(refused.front());
            refused.pop_front();
            if (refusal.callback) refusal.callback({.error = refusal.error});
            return true;
        }
        if (transfers.empty()) return false;
        perform();
        // Because perform ran first, a response that becomes whole in the very poll in which its
        // time runs out still succeeds. Ends are sought before progress, so the last bytes may get
        // no report of their own.
        if (const auto over = std::ranges::find_if(transfers, &Transfer::isOver);
            over != transfers.end()) {
            // The transfer leaves the shared list before its callback, so inFlight no longer
            // counts it and a shutdown from the callback does not destroy it.
            std::list<Transfer> finished;
            finished.splice(finished.end(), transfers, over);
            finished.front().complete();
            return true;
        }
        const auto grown = std::ranges::find_if(transfers, &Transfer::hasProgress);
        if (grown == transfers.end()) return false;
        grown->reportProgress();
        return true;
    }
};

Http::Http() : _impl(std::make_unique<Impl>()) {
    preloadLibrary();
}
Http::~Http() = default;

void Http::preloadLibrary() {
    preloadModule<HttpModule>();
}

void Http::send(HttpRequest request, Callback callback) {
    Connection* connection = _impl->connect();
    if (!connection) {
        _impl->refused.push_back({std::move(callback), "the HTTP library did not load"});
        return;
    }
    _impl->transfers.emplace_back(connection->multi.get(), connection->jar, std::move(request),
                                  std::move(callback));
    // Starts the transfer now instead of at the next poll.
    _impl->perform();
}

// Transfers under way keep the jar they began with. Before there is a connection only the path is
// kept, and connect makes the jar from it.
void Http::enableCookies(Path file) {
    if (_impl->connection) {
        _impl->connection->jar = std::make_shared<CookieJar>(std::move(file));
    } else {
        _impl->cookieFile = std::move(file);
    }
}

std::size_t Http::inFlight() const {
    return _impl->transfers.size() + _impl->refused.size();
}

void Http::shutdown() {
    // The member lists are already empty when their old contents are destroyed. The callbacks are
    // dropped without being called.
    std::exchange(_impl->transfers, {});
    std::exchange(_impl->refused, {});
}

}  // namespace engine
