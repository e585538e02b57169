// Chooses the zone and the game server from the two lists of a login reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace login {

struct Zone {
    /// The number and any words after it, which the game server wants whole.
    std::string field;
    int number = 0;
    /// Its place in the server list, from 0.
    int server = 0;
    double load = 0;
};

struct GameServer {
    std::string host;
    std::uint16_t port = 0;
};

/// Reads "field/server/load;...", passing over malformed entries.
std::vector<Zone> parseZones(std::string_view list);

/// The preferred zone, or else one of the public pool by its load. None when neither is offered.
std::optional<Zone> chooseZone(const std::vector<Zone>& zones, std::optional<int> preferred);

/// An entry of "host:port;...", unless it is missing or malformed.
std::optional<GameServer> findServer(std::string_view list, int index);

}  // namespace login
