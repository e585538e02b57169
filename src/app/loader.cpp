/*
 * Checks for an asset update behind a progress screen, and goes on to the login once the files are
 * current. UpdateScreen starts an Updater when it enters and is then driven by its events: a new
 * version asks the player first, a failure offers another try, and success or no news leads to
 * leave. From there the update folder is put at the head of the search paths, the video plays, and
 * the login scene replaces this one. Each way out stops the updater before moving on.
 */
#include "app/loader.h"

#include <fmt/format.h>

#include "app/Settings.h"
#include "app/login/scene.h"
#include "app/modules.h"
#include "app/preload/ProgressPanel.h"
#include "app/splash/helper.h"
#include "engine/update/Manifest.h"
#include "engine/update/Updater.h"
#include "foundation/CoordinateController.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"
#include "foundation/util/tableprint.h"

namespace loader {
namespace {

namespace log = util::log;
using engine::Director;
using engine::Files;
using engine::UpdateEvent;
using enum engine::UpdateCode;

constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;

struct Failure {
    engine::UpdateCode code;
    std::string_view logLine;
    std::string_view text;
};

// Codes that get a text of their own on the progress bar. A failure that is not listed is only
// logged, but leads to the same retry box.
constexpr Failure FAILURES[] = {
    {MANIFEST_DOWNLOAD_FAILED, "network error.", "网络异常"},
    {UPDATE_FAILED, "update failed.", "更新失败！"},
    {DECOMPRESSION_ERROR, "decompress file error.", "解压错误"},
    {MD5_ERROR, "MD5 error.", "MD5错误，更新失败！"},
};

// The settings must have been put into the engine's context before this screen is made.
const app::Settings& settings() {
    return engine::Context::get<app::Settings>();
}

engine::Path storageFolder() {
    return Files::getInstance().getWritablePath() / "update";
}

void dumpSearchPaths() {
    util::tableprint::info(nxq::Value(Files::getInstance().getSearchPaths()));
}

void preferUpdatedFiles() {
    dumpSearchPaths();
    auto paths = Files::getInstance().getSearchPaths();
    // Each folder is inserted at the front, so the last one here ends up first: the update folder
    // itself, then src/, then res/, then the paths that were there before. A folder already in the
    // list is left where it is.
    for (const char* folder : {"res/", "src/", ""}) {
        const engine::Path path = storageFolder() / folder;
        if (std::ranges::find(paths, path) == paths.end()) paths.insert(paths.begin(), path);
    }
    Files::getInstance().setSearchPaths(std::move(paths));
    dumpSearchPaths();
    // A layout cached before the change could have come from an older file.
    engine::Layout::clearCache();
}

void showLogin() {
    app::registerModules();
    Director::getInstance().replaceScene(login::scene::create());
}

/// The first two numbers, which change only with the app itself. The updater has already refused
/// a version with fewer.
std::vector<unsigned> appVersion(const std::string& version) {
    auto numbers = engine::Manifest::versionNumbers(version);
    // 1.2.3 and 1.2.9 both give 1 and 2 and so count as the same app; 1.3.0 does not.
    numbers.resize(2);
    return numbers;
}

class UpdateScreen : public ProgressPanel {
private:
    void init() override {
        ProgressPanel::init();
        setCaption("正在更新游戏...");
        setUpdating(true);
    }

    void onEnter() override { check(); }

    // Also the retry after a failure, so it builds a new updater each time. The listener is
    // connected before the check starts, so that no event is missed.
    void check() {
        _updater = std::make_shared<engine::Updater>("version/project.manifest", storageFolder(),
                                                     settings().manifestUrl);
        _listener = _updater->events.connect([this](const UpdateEvent& event) { onEvent(event); });
        _updater->checkUpdate();
    }

    // Usually reached from inside one of the updater's own events. The listener goes first, so
    // nothing more arrives, and the updater is handed to the director to be released later,
    // because destroying it here would pull it from under the code that is still running.
    void stop() {
        _listener.reset();
        Director::getInstance().releaseLater(std::move(_updater));
    }

    void onEvent(const UpdateEvent& event) {
        log::debug("update event:", event.code, event.assetId, event.message);
        switch (event.code) {
            case NEW_VERSION_FOUND:
                log::info("new version found.");
                // For this event the message holds the size of the download in bytes, as text.
                // Nothing is fetched until the player agrees.
                prompt(event.message);
                return setProgress("发现新版本，准备更新", 0);
            case ALREADY_UP_TO_DATE: log::info("no new version."); return leave();
            case PROGRESS: return onProgress(event);
            case ASSET_UPDATED: return log::info("asset updated.");
            case UPDATE_FINISHED:
                log::info("update success.");
                setProgress("更新完成", FULL);
                return leave();
            default: return onFailure(event.code);
        }
    }

    void onProgress(const UpdateEvent& event) {
        log::info("progress", event.percent);
        // The small version and manifest files have progress of their own, which would make the
        // bar jump before the real download.
        if (event.assetId == "@version" || event.assetId == engine::Updater::MANIFEST_ID) return;
        setProgress(event.percent);
    }

    void onFailure(engine::UpdateCode code) {
        const auto* failure = std::ranges::find(FAILURES, code, &Failure::code);
        if (failure == std::end(FAILURES)) {
            log::info("unkown message:", code);
        } else {
            log::info(failure->logLine);
            setProgress(failure->text, FULL);
        }
        stop();
        uihelper::createMessageBox("更新失败，请确保网络畅通，确定要重试?",
                                   {.ok = [this] { check(); }, .cancel = [this] { quit(); }});
    }

    /// The updater announces a new version once, and only with sound version and size texts.
    void prompt(const std::string& bytes) {
        // Assets alone cannot bring a new app version, so here the player is sent to the update
        // page, and the only button quits.
        if (appVersion(_updater->getLocalVersion()) != appVersion(_updater->getRemoteVersion())) {
            uihelper::createMessageBox(
                fmt::format("亲爱的小洛珀，游戏需要更新啦，请访问{}进行更新！",
                            settings().updatePageUrl),
                {.ok = [this] { quit(); }});
            return;
        }
        // A size of 5242880 is shown as 5.00MB; text that is not a number is shown as 0.00MB.
        uihelper::createMessageBox(
            fmt::format("现在需要更新，会产生{:.2f}MB的流量，确定要继续吗？",
                        nxq::parseNumber(bytes).value_or(0) / BYTES_PER_MEGABYTE),
            {.ok = [this] { _updater->update(); }, .cancel = [this] { quit(); }});
    }

    void quit() {
        stop();
        engine::Device::getInstance().exit();
    }

    /// The screen shows for a frame at least, however soon the check is answered.
    void leave() {
        stop();
        if (_shown) return goOn();
        _waitingToShow = Director::getInstance().addPoller([this] {
            if (!_shown) return false;
            _waitingToShow.reset();
            goOn();
            return true;
        });
    }

    /// A frame's update comes before its drawing, so the screen has been drawn by the next poll.
    void update(engine::Seconds /*elapsed*/) override {
        // One call is enough, so updates are switched off again.
        _shown = true;
        setUpdating(false);
    }

    // The paths change before the video starts, so the video and everything after it can come from
    // the update. Being static, this uses nothing of the screen, and can run after the poller that
    // called it has been dropped.
    static void goOn() {
        preferUpdatedFiles();
        splash::helper::playSplashVideo(showLogin);
    }

    // Members are destroyed in reverse order, so the listener below is gone before the updater
    // that it listens to.
    std::shared_ptr<engine::Updater> _updater;
    engine::Subscription _listener;
    engine::Subscription _waitingToShow;
    bool _shown = false;
};

}  // namespace

void createScene() {
    const auto scene = engine::create<engine::Scene>();
    auto& screen = scene->add<UpdateScreen>();
    screen.setAnchorPoint({0.5, 0.5});
    screen.setPosition(CoordinateController::getInstance().getCenter());
    Director::getInstance().replaceScene(scene);
}

}  // namespace loader
