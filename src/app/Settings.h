// What may differ from one installation to the next, read from a settings file and flags.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Geometry.h"

namespace app {

struct Settings {
    /// An empty one keeps the shipped address.
    struct Addresses {
        std::string loginUrl;
        std::string homeUrl;
    };

    std::string environment = "product";
    /// By the name of the environment.
    std::map<std::string, Addresses> addresses;
    /// Replaces the login address of whichever environment is in use.
    std::string loginUrl;
    std::string manifestUrl = "https://update.example.com/project.manifest";
    std::string updatePageUrl = "www.example.com/mobile";
    std::string webGameUrl = "www.example.com";
    /// Left empty, the engine's choice stays.
    engine::Path writableDirectory;
    std::string platform{engine::platform::LINUX};
    /// In pixels, for whoever opens the window.
    engine::Size windowSize{1280, 720};
};

/// The settings, or the exit code once the help or one line about a bad value has been printed.
std::variant<Settings, int> readSettings(int argc, const char* const* argv);

}  // namespace app
