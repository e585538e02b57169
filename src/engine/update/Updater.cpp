#include "engine/update/Updater.h"

#include <deque>

#include <fmt/format.h>

#include "engine/Director.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/update/Archive.h"
#include "engine/update/AssetStore.h"
#include "native/Crypto.h"

namespace engine {
namespace {

using enum UpdateCode;

constexpr Seconds TIMEOUT = 30s;
/// Bytes a second; a large asset gets the time that it needs at this speed.
constexpr double SLOWEST_DOWNLOAD = 16 << 10;

std::string folderOf(std::string_view url) {
    return std::string(url.substr(0, url.rfind('/', url.find('?')) + 1));
}

std::string describe(const HttpResponse& failed) {
    return failed.status == 0 ? failed.error : fmt::format("HTTP status {}", failed.status);
}

}  // namespace

/// Queues its events and never calls out, so a listener cannot destroy it in the middle of a step.
class Updater::Impl : public std::enable_shared_from_this<Impl> {
public:
    Impl(std::string localManifest, Path storage, std::string remoteUrl)
        : _localManifest(std::move(localManifest)),
          _remoteUrl(std::move(remoteUrl)),
          _store(std::move(storage)) {}

    const Manifest& local() const { return _local; }
    const Manifest& remote() const { return _remote; }

    void check() {
        if (_state != State::FRESH) return;
        _state = State::STARTED;
        attempt([this] { openLocal(); });
    }

    void update() {
        if (_state != State::OFFERED) return;
        _state = State::STARTED;
        attempt([this] { downloadNext(); });
    }

    std::optional<UpdateEvent> takeEvent() {
        if (_events.empty()) return std::nullopt;
        UpdateEvent event = std::move(_events.front());
        _events.pop_front();
        return event;
    }

private:
    enum class State { FRESH, STARTED, OFFERED };

    void post(UpdateCode code, std::string_view assetId = {}, std::string message = {}) {
        _events.push_back({code, std::string(assetId), std::move(message)});
    }

    void attempt(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::filesystem::filesystem_error& error) {
            post(UPDATE_FAILED, {}, error.what());
        }
    }

    void fetch(HttpRequest request, void (Impl::*receive)(const HttpResponse&)) {
        Http::getInstance().send(
            std::move(request), [weak = weak_from_this(), receive](const HttpResponse& response) {
                if (const auto self = weak.lock()) {
                    self->attempt([&] { std::invoke(receive, self, response); });
                }
            });
    }

    void openLocal() {
        const auto text = Files::getInstance().readResource(_localManifest);
        auto shipped = Manifest::parse(text.value_or(""));
        if (!shipped) return post(NO_LOCAL_MANIFEST);
        _local = _store.open(std::move(*shipped));
        fetch({.url = _remoteUrl, .timeout = TIMEOUT}, &Impl::receiveManifest);
    }

    void receiveManifest(const HttpResponse& response) {
        if (!response.ok()) return post(MANIFEST_DOWNLOAD_FAILED, MANIFEST_ID, describe(response));
        auto remote = Manifest::parse(response.body);
        if (!remote) return post(MANIFEST_PARSE_ERROR, MANIFEST_ID);
        _remote = std::move(*remote);
        if (!_remote.isNewerThan(_local)) return post(ALREADY_UP_TO_DATE);

        _remoteText = response.body;
        if (_remote.packageUrl.empty()) _remote.packageUrl = folderOf(_remoteUrl);
        for (const auto& [path, asset] : _remote.assets) {
            const auto known = _local.assets.find(path);
            if (known != _local.assets.end() && known->second == asset) continue;
            _pending.push_back(path);
            _totalBytes += asset.size;
        }
        _state = State::OFFERED;
        post(NEW_VERSION_FOUND, {}, std::to_string(_totalBytes));
    }

    void downloadNext() {
        if (_pending.empty()) {
            _store.commit(_remoteText);
            return post(UPDATE_FINISHED);
        }
        const std::string& path = _pending.front();
        const std::size_t size = _remote.assets[path].size;
        const auto onProgress = [weak = weak_from_this()](std::size_t received) {
            if (const auto self = weak.lock()) self->postProgress(received);
        };
        // A longer body cannot be the asset, so it is not even held.
        fetch({.url = _remote.packageUrl + percentEncode(path, "/"),
               .timeout = TIMEOUT + Seconds(size / SLOWEST_DOWNLOAD),
               .maxBytes = size,
               .onProgress = onProgress},
              &Impl::receiveAsset);
    }

    void postProgress(std::size_t received) {
        const std::string& path = _pending.front();
        const std::size_t done = _doneBytes + std::min(received, _remote.assets[path].size);
        _events.push_back({.code = PROGRESS,
                           .assetId = path,
                           .percent = _totalBytes == 0 ? 100 : 100.0 * done / _totalBytes});
    }

    void receiveAsset(const HttpResponse& response) {
        const std::string path = _pending.front();
        const Manifest::Asset& asset = _remote.assets[path];
        if (!response.ok()) return post(ASSET_DOWNLOAD_FAILED, path, describe(response));
        // A file unlike its entry in size would be found out at the next start, and the whole
        // update dropped.
        if (response.body.size() != asset.size || nxq::md5(response.body) != asset.md5) {
            return post(MD5_ERROR, path);
        }

        if (asset.compressed) {
            const auto files = unpackAssets(response.body);
            if (!files) return post(DECOMPRESSION_ERROR, path);
            for (const auto& [name, content] : *files) _store.stage(name, content);
        } else {
            _store.stage(path, response.body);
        }
        postProgress(asset.size);
        post(ASSET_UPDATED, path);
        _doneBytes += asset.size;
        _pending.pop_front();
        downloadNext();
    }

    std::string _localManifest;
    std::string _remoteUrl;
    AssetStore _store;
    State _state = State::FRESH;
    Manifest _local;
    Manifest _remote;
    std::string _remoteText;
    std::deque<std::string> _pending;
    std::size_t _totalBytes = 0;
    std::size_t _doneBytes = 0;
    std::deque<UpdateEvent> _events;
};

Updater::Updater(std::string localManifest, Path storage, std::string remoteManifestUrl)
    : _impl(std::make_shared<Impl>(std::move(localManifest), std::move(storage),
                                   std::move(remoteManifestUrl))),
      _poller(Director::getInstance().addPoller([this] {
          const auto event = _impl->takeEvent();
          if (event) events.emit(*event);
          return event.has_value();
      })) {}

Updater::~Updater() = default;

void Updater::checkUpdate() {
    _impl->check();
}

void Updater::update() {
    _impl->update();
}

const std::string& Updater::getLocalVersion() const {
    return _impl->local().version;
}

const std::string& Updater::getRemoteVersion() const {
    return _impl->remote().version;
}

}  // namespace engine
