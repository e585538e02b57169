// The server environments, and the name of the one in use. The app's settings may change both.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Context.h"

namespace net::config {

struct Environment {
    /// The base address of the status document, the login form and the captcha.
    std::string loginUrl;
    std::string homeUrl;
    /// The zone to prefer when the login server offers it.
    std::optional<int> zoneId;
};

struct Config : engine::Singleton<Config> {
    std::map<std::string, Environment> environments{
        {"develop", {"https://login.dev.example.com", "https://www.dev.example.com", 121}},
        {"product", {"https://login.example.com", "https://www.example.com", std::nullopt}},
        {"test", {"https://login.test.example.com", "https://www.test.example.com", 2}},
    };
    std::string NXQ_NETWORK_ENVIRONMENT = "product";
};

/// Throws `std::out_of_range` when the name in use is not in the table.
inline Environment& getEnvironment() {
    Config& config = Config::getInstance();
    return config.environments.at(config.NXQ_NETWORK_ENVIRONMENT);
}

}  // namespace net::config
