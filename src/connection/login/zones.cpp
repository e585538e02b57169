#include "connection/login/zones.h"

#include <limits>

#include "engine/Random.h"
#include "foundation/util/log.h"
#include "foundation/util/string.h"

namespace login {
namespace {

using util::string::split;

constexpr int FIRST_POOL_ZONE = 200001;
constexpr double FULL_LOAD = 7;

std::optional<int> parseInteger(std::string_view text) {
    return nxq::toInteger<int>(nxq::parseNumber(text));
}

std::optional<Zone> parseZone(std::string_view entry) {
    const auto fields = split(entry, "/");
    if (fields.size() < 3) return std::nullopt;
    const auto number = parseInteger(fields[0].substr(0, fields[0].find(' ')));
    const auto server = parseInteger(fields[1]);
    const auto load = nxq::parseNumber(fields[2]);
    if (!number || !server || !load) return std::nullopt;
    return Zone{fields[0], *number, *server, *load};
}

}  // namespace

std::vector<Zone> parseZones(std::string_view list) {
    std::vector<Zone> zones;
    for (const std::string& entry : split(list, ";")) {
        if (auto zone = parseZone(entry)) zones.push_back(std::move(*zone));
    }
    return zones;
}

std::optional<Zone> chooseZone(const std::vector<Zone>& zones, std::optional<int> preferred) {
    std::vector<Zone> pool;
    std::optional<Zone> best;
    for (const Zone& zone : zones) {
        if (zone.number == preferred) return zone;
        if (zone.number < FIRST_POOL_ZONE) continue;
        pool.push_back(zone);
        // The pool's first zone replaces even a less loaded choice.
        if (zone.number == FIRST_POOL_ZONE || zone.load < (best ? best->load : FULL_LOAD)) {
            best = zone;
        }
    }
    if (best && best->load != FULL_LOAD) return best;

    if (!best) util::log::error("没有相关的岛");
    if (pool.empty()) return std::nullopt;
    return pool[engine::Random::getInstance().between(0, static_cast<int>(pool.size()) - 1)];
}

std::optional<GameServer> findServer(std::string_view list, int index) {
    const auto servers = split(list, ";");
    if (index < 0 || index >= std::ssize(servers)) return std::nullopt;
    const auto address = split(servers[index], ":");
    if (address.size() != 2 || address[0].empty()) return std::nullopt;
    const int port = parseInteger(address[1]).value_or(0);
    if (port < 1 || port > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    return GameServer{address[0], static_cast<std::uint16_t>(port)};
}

}  // namespace login
