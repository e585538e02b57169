/*
 * Reads all settings in one pass and, only when that fails, reads them again piece by piece to
 * tell where the fault lies. readSettings ties the flags to the fields of one Settings, which the
 * parser fills from the command line, and from the file for what the command line leaves out. On a
 * bad value locate tries the flags alone and then the file's lines one at a time, each into a
 * scratch Settings. The options refer to the fields, so a Settings must stay in place until its
 * parse is over.
 */
#include "app/Settings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {
namespace {

constexpr int SMALLEST_WINDOW_SIDE = 240;
constexpr int LARGEST_WINDOW_SIDE = 8192;
/// As most programs end on a bad flag.
constexpr int BAD_SETTINGS = 2;

// The parser takes an empty string as a pass, and any other text as the error to show. Only the
// start of the address is looked at.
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
        // Makes the entry if it is new. A std::map does not move its entries, so this reference
        // stays good while later names are added. For develop the flags become --develop-login-url
        // and --develop-home-url.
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
    // The range goes into the help's text, and not after the type.
    CLI::Range range(SMALLEST_WINDOW_SIDE, LARGEST_WINDOW_SIDE);
    range.description("");
    const std::string sideHelp = fmt::format("Of the window, in pixels, from {} to {}",
                                             SMALLEST_WINDOW_SIDE, LARGEST_WINDOW_SIDE);
    options.add_option("--writable-dir", settings.writableDirectory,
                       "The folder for saved accounts and updates");
    options.add_option("--platform", settings.platform, "The platform to behave as")
        ->check(CLI::IsMember(
            std::vector<std::string>{LINUX.data(), ANDROID.data(), IPHONE.data(), IPAD.data()}));
    // The fields are floats but the flags take whole numbers, so a small function converts each
    // one. Such an option has no variable from which to show a default, hence default_str, which
    // puts 1280 and 720 into the help for a fresh Settings.
    for (auto [name, side] : {std::pair{"--width", &settings.windowSize.width},
                              std::pair{"--height", &settings.windowSize.height}}) {
        options
            .add_option_function<int>(
                name, [side](int pixels) { *side = static_cast<float>(pixels); }, sideHelp)
            ->check(range)
            ->default_str(std::to_string(static_cast<int>(*side)));
    }
}

void prepare(CLI::App& options) {
    // Must run before the options are added, because option_defaults reaches only later ones. With
    // take_last a repeated flag is no error: --width 800 --width 900 gives 900. A name in the file
    // that matches no option is an error and is not passed over.
    options.option_defaults()->always_capture_default()->take_last();
    options.allow_config_extras(CLI::config_extras_mode::error);
}

/// Every setting, each bound to its field, but not the settings file.
void describe(CLI::App& options, Settings& settings) {
    prepare(options);
    addAddressOptions(options, settings);
    addDeviceOptions(options, settings);
}

/// The settings file that a run reads: the last one named, or the one beside `res/`.
std::string settingsFile(int argc, const char* const* argv) {
    std::string file = engine::Files::getInstance().getBundlePath() / "settings.ini";
    for (int at = 1; at < argc; ++at) {
        const std::string_view flag = argv[at];
        // Steps over the value, so that it is not read as a flag itself. With --settings a.ini
        // --settings=b.ini the result is b.ini; a final --settings with no value changes nothing.
        if (flag == "--settings" && at + 1 < argc) file = argv[++at];
        if (flag.starts_with("--settings=")) file = flag.substr(flag.find('=') + 1);
    }
    return file;
}

/// Where a fault lies that the whole reading found, and what it is: in the flags when they fail
/// on their own, or else in the first line of the settings file that fails on its own. Nothing
/// when neither does, as when the file is missing.
std::optional<std::string> locate(int argc, const char* const* argv) {
    try {
        Settings scratch;
        CLI::App flags;
        describe(flags, scratch);
        // Known here but tied to nothing, so the flags are judged without the file being read.
        flags.add_option("--settings");
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    const std::string file = settingsFile(argc, argv);
    // A file that cannot be opened yields no lines, so the loop ends at once and the result is
    // empty.
    std::ifstream lines(file);
    std::string section;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string text = CLI::detail::trim_copy(line);
        if (text.starts_with('[')) section = text;
        if (text.empty() || text.starts_with('[') || text.starts_with(';') || text.starts_with('#'))
            continue;
        // Under its section, if any, as the whole reading sees it.
        const std::string alone = section + "\n" + line;
        try {
            // Fresh objects for each line, so that no earlier line's value or fault can colour the
            // verdict on this one.
            Settings scratch;
            CLI::App one;
            describe(one, scratch);
            std::istringstream stream(alone);
            one.parse_from_stream(stream);
        } catch (const CLI::ConfigError&) {
            // ConfigError is a kind of ParseError, so its handler has to come first. The line is
            // read again only to get the name: under [x], foo=1 is reported as x.foo, and a line
            // that yields no item is reported whole.
            std::istringstream stream(alone);
            // Past the marks of the section's start.
            const auto items = CLI::ConfigINI().from_config(stream);
            const auto item = std::ranges::find_if(items, [](const CLI::ConfigItem& each) {
                return each.name != "++" && each.name != "--";
            });
            const std::string name = item == items.end() ? line : item->fullname();
            return fmt::format("{}, line {}: no setting is called {}", file, number, name);
        } catch (const CLI::ParseError& error) {
            return fmt::format("{}, line {}: {}", file, number, error.what());
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<Settings, int> readSettings(int argc, const char* const* argv) {
    Settings settings;
    CLI::App options("Luopo Companion", "luopo");
    prepare(options);
    options
        .set_config("--settings", engine::Files::getInstance().getBundlePath() / "settings.ini",
                    "A file of NAME=VALUE lines for these flags, which override it")
        ->option_text("FILE=settings.ini beside res/");
    addAddressOptions(options, settings);
    addDeviceOptions(options, settings);
    options.footer(fmt::format(
        "Another server needs both --login-url and --manifest-url, as the stand-in prints them\n"
        "(login-url= and manifest-url=). Without --writable-dir, saved accounts and updates are\n"
        "kept in {} ($XDG_DATA_HOME/luopo, or else ~/.local/share/luopo).\n",
        engine::Files::getInstance().getWritablePath().string()));
    try {
        // A request for help also arrives as a ParseError, with the exit code for success. The
        // caller then gets an int of 0 and no Settings, so it must test which of the two it holds,
        // not whether the number is zero.
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The help.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return options.exit(error);
        // The second reading happens only after a failure. What locate finds is printed if it
        // finds anything, and otherwise the text of the first error.
        fmt::print(stderr, "luopo: {}; luopo --help lists every setting\n",
                   locate(argc, argv).value_or(error.what()));
        return BAD_SETTINGS;
    }
    return settings;
}

}  // namespace app
