#include "app/Settings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {
namespace {

constexpr int SMALLEST_WINDOW_SIDE = 240;
constexpr int LARGEST_WINDOW_SIDE = 8192;

std::string checkUrl(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return {};
    return url + " is not an http or https address";
}

void addAddressOptions(CLI::App& options, Settings& settings) {
    const auto addUrl = [&](const std::string& name, std::string& url, const std::string& help) {
        options.add_option(name, url, help)->check(checkUrl)->type_name("URL");
    };
    const std::vector<std::string> environments{"develop", "product", "test"};
    options.add_option("--environment", settings.environment, "The servers to use")
        ->check(CLI::IsMember(environments));
    addUrl("--login-url", settings.loginUrl, "The login server, whatever the environment");
    for (const std::string& name : environments) {
        Settings::Addresses& addresses = settings.addresses[name];
        addUrl("--" + name + "-login-url", addresses.loginUrl, "That environment's login server");
        addUrl("--" + name + "-home-url", addresses.homeUrl, "That environment's home page");
    }
    addUrl("--manifest-url", settings.manifestUrl, "The manifest of the asset update");
    options.add_option("--update-page", settings.updatePageUrl, "Where players get a new app");
    options.add_option("--web-game", settings.webGameUrl, "Where players do the newbie task");
}

void addDeviceOptions(CLI::App& options, Settings& settings) {
    using namespace engine::platform;
    const CLI::Range side(SMALLEST_WINDOW_SIDE, LARGEST_WINDOW_SIDE);
    options.add_option("--writable-dir", settings.writableDirectory,
                       "The folder for saved accounts and updates");
    options.add_option("--platform", settings.platform, "The platform to behave as")
        ->check(CLI::IsMember(
            std::vector<std::string>{LINUX.data(), ANDROID.data(), IPHONE.data(), IPAD.data()}));
    options.add_option("--width", settings.windowSize.width, "Of the window")->check(side);
    options.add_option("--height", settings.windowSize.height, "Of the window")->check(side);
}

}  // namespace

std::variant<Settings, int> readSettings(int argc, const char* const* argv) {
    Settings settings;
    CLI::App options("Luopo Companion", "luopo");
    options.option_defaults()->always_capture_default()->take_last();
    options.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("luopo: {}\n", error.what());
    });
    options.set_config("--settings", engine::Files::getInstance().getBundlePath() / "settings.ini",
                       "A file of NAME=VALUE lines for these flags, which override it");
    options.allow_config_extras(CLI::config_extras_mode::error);
    addAddressOptions(options, settings);
    addDeviceOptions(options, settings);
    options.footer(fmt::format(
        "Another server needs both --login-url and --manifest-url, as the stand-in prints them\n"
        "(login_url and manifest_url). Without --writable-dir, saved accounts and updates are\n"
        "kept in {} ($XDG_DATA_HOME/luopo, or else ~/.local/share/luopo).\n",
        engine::Files::getInstance().getWritablePath().string()));
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return options.exit(error);
    }
    return settings;
}

}  // namespace app
