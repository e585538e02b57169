#include "app/start.h"

#include <array>
#include <cstdio>

#include <execinfo.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/loader.h"
#include "connection/login/account.h"
#include "connection/net/config.h"
#include "engine/Errors.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Image.h"
#include "engine/net/Http.h"
#include "features/lgiftbag/LgiftbagService.h"
#include "features/survey/SurveyService.h"
#include "foundation/CoordinateController.h"
#include "foundation/music/MusicManager.h"
#include "foundation/native.h"
#include "foundation/util/file.h"
#include "foundation/util/log.h"
#include "foundation/util/storage.h"
#include "native/Crypto.h"

namespace app {
namespace {

constexpr int FRAME_RATE = 60;
constexpr engine::Size VIRTUAL_WINDOW{1280, 720};
constexpr int TRACEBACK_DEPTH = 32;
constexpr std::string_view COOKIE_FILE = "cookie.txt";

/// What the app writes in the writable directory. Only their drafts are swept, since the directory
/// may be a folder that the player shares with other programs. The updater's drafts lie in its
/// staging folder, which it clears itself.
constexpr std::array OWN_FILES{COOKIE_FILE,
                               login::account::FILE_NAME,
                               util::file::SECRET_FILE,
                               MusicManager::SWITCH_FILE,
                               survey::SurveyService::FLAG_FILE,
                               lgiftbag::LgiftbagService::FLAG_FILE};

void printError(std::string_view text) {
    const std::string rule(40, '-');
    fmt::print("{}\nSCRIPT ERROR: {}\n\nstack traceback:\n", rule, text);
    std::fflush(stdout);
    std::array<void*, TRACEBACK_DEPTH> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), TRACEBACK_DEPTH), STDOUT_FILENO);
    fmt::print("{}\n", rule);
    std::fflush(stdout);
}

void replaceIfGiven(std::string& shipped, const std::string& given) {
    if (!given.empty()) shipped = given;
}

/// The login server's paths follow its address, each with the slashes that it begins with, so a
/// slash that ends the address would come in addition.
std::string loginAddress(std::string url) {
    const auto scheme = url.find("://");
    const std::size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    while (url.size() > host && url.ends_with('/')) url.pop_back();
    return url;
}

void applySettings(const Settings& settings) {
    engine::Context::emplace<Settings>(settings);
    engine::Device::getInstance().setPlatform(settings.platform);
    if (!settings.writableDirectory.empty()) {
        engine::Files::getInstance().setWritablePath(absolute(settings.writableDirectory));
    }

    auto& config = net::config::Config::getInstance();
    config.NXQ_NETWORK_ENVIRONMENT = settings.environment;
    for (const auto& [name, addresses] : settings.addresses) {
        replaceIfGiven(config.environments.at(name).loginUrl, loginAddress(addresses.loginUrl));
        replaceIfGiven(config.environments.at(name).homeUrl, addresses.homeUrl);
    }
    replaceIfGiven(net::config::getEnvironment().loginUrl, loginAddress(settings.loginUrl));
}

/// Watches for a picture module that did not load, for the run.
struct PictureWatch {
    engine::Subscription poller;
};

/// Without its picture module the client can show nothing: it says why, once, and ends.
void endWithoutPictures() {
    engine::Context::emplace<PictureWatch>(
        engine::Director::getInstance().addPoller([reported = false]() mutable {
            if (reported) return false;
            const auto failure = engine::Image::decoderFailure();
            if (!failure) return false;
            reported = true;
            engine::reportError(*failure);
            engine::Director::getInstance().end();
            return false;
        }));
}

void launch() {
    endWithoutPictures();
    engine::Device::getInstance().setKeepScreenOn(true);
    engine::Director::getInstance().setFrameRate(FRAME_RATE);
    CoordinateController::getInstance().setVirtualWin(VIRTUAL_WINDOW.width, VIRTUAL_WINDOW.height);
    util::log::debug("nxq_init result: ", nxq::nxq_init());

    const auto appDir = util::storage::getAppDir();
    if (!appDir) {
        throw std::runtime_error("cannot create " +
                                 engine::Files::getInstance().getWritablePath().string());
    }
    engine::removeDrafts(*appDir, OWN_FILES);
    nxq_ccfix_enableHttpCookies(*appDir + std::string(COOKIE_FILE));
    loader::createScene();
}

}  // namespace

void start(const Settings& settings) {
    engine::Files::getInstance().addSearchPath("src");
    engine::Files::getInstance().addSearchPath("res");
    engine::Errors::getInstance().escaped.connect(printError).detach();
    try {
        applySettings(settings);
        launch();
    } catch (const std::exception& error) {
        engine::reportEscape(error);
        throw;
    }
}

void startInWindow(const Settings& settings, engine::WindowOptions window) {
    engine::Context::emplace<engine::Window>(std::move(window)).open();
    // Once the window has loaded its libraries, those that the start needs next load on a worker
    // while it goes on: the pictures' first, whose decoding takes longest, then curl.
    engine::Image::preloadDecoder();
    engine::Http::preloadLibrary();
    start(settings);
    engine::Audio::getInstance().openDevice();
}

}  // namespace app
