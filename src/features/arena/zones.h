// The arena's zones: who belongs in which, what its battles are called, and its groups' badges.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace arena {

/// A sub-zone's last digit is its number inside its parent.
struct ArenaZoneDefines {
    static constexpr int JINGYING = 1;
    static constexpr int YINGXIONG = 2;
    static constexpr int CHUANSHUO = 3;

    static constexpr int YINGXIONG_LINGXING = 11;
    static constexpr int YINGXIONG_LEITING = 12;
    static constexpr int YINGXIONG_BINGXUE = 13;
    static constexpr int YINGXIONG_MORI = 14;

    static constexpr int CHUANSHUO_SHENPAN = 21;
    static constexpr int CHUANSHUO_ANHEI = 22;
    static constexpr int CHUANSHUO_SENLUO = 23;
    static constexpr int CHUANSHUO_CANGQIONG = 24;
    static constexpr int CHUANSHUO_FENTIAN = 25;
};

/// The zone that a newcomer joins, by his highest combat power. None below 0.
std::optional<int> zoneForPower(std::int64_t power);

std::string_view battleNameOf(int zone);

/// The frame of a group's badge. None for a group or a sub-zone that the zone does not have.
std::optional<std::string_view> getGourpResource(int zone, int group);

}  // namespace arena
