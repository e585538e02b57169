/*
 * Sorts powers and zones into the three kinds of battlefield and picks badge frames from fixed
 * tables. The elite, hero and legend records each join a battle name to lists of frames, and both
 * the name and the badge of a zone are read from the record that `kindOf` chooses. The position of
 * a frame in its list is the key, so reordering a list changes which group gets which badge.
 */
#include "features/arena/zones.h"

#include <array>
#include <span>

namespace arena {
namespace {

using Zone = ArenaZoneDefines;
using Frames = std::span<const char* const>;

// Lowest power of the zone, inclusive: 19,999 still joins elite, 20,000 joins hero and 35,000
// joins legend.
constexpr std::int64_t HERO_POWER = 20'000;
constexpr std::int64_t LEGEND_POWER = 35'000;

constexpr std::array ELITE_GROUPS{"arena/mingrizhixing.png", "arena/jingbintan.png",
                                  "arena/huweitan.png", "arena/xinbintan.png",
                                  "arena/xiaobintan.png"};
// In the order of the sub-zones' last digits, so the second frame belongs to zone 12.
constexpr std::array HERO_CHAMPIONS{"arena/liuxingyingxio.png", "arena/leitingyingxio.png",
                                    "arena/bingxueyingxio.png", "arena/moriyingxio.png"};
constexpr std::array HERO_GROUPS{"arena/huanjingdian.png", "arena/baiyingdian.png",
                                 "arena/heitiedian.png", "arena/qingtongdian.png",
                                 "arena/baibangdian.png"};
constexpr std::array LEGEND_CHAMPIONS{"arena/shenpangzhanhuang.png", "arena/anheizhanghuang.png",
                                      "arena/luoshengzhanghuang.png", "arena/canqiozhanghuang.png",
                                      "arena/fangtianzhanghuang.png"};
constexpr std::array LEGEND_GROUPS{"arena/zuanshidiantan.png", "arena/hongbaoshi.png",
                                   "arena/lvbaoshi.png", "arena/lanbaoshi.png",
                                   "arena/shuijingdiantang.png"};

struct ZoneKind {
    std::string_view battleName;
    /// Where there are sub-zones, each has its own badge for group 1.
    Frames champions;
    /// The other groups, from the best.
    Frames groups;
};

// The spans only point at the arrays above, which must therefore stay static.
constexpr ZoneKind ELITE{"精英战场", {}, ELITE_GROUPS};
constexpr ZoneKind HERO{"英雄战场", HERO_CHAMPIONS, HERO_GROUPS};
constexpr ZoneKind LEGEND{"传说战场", LEGEND_CHAMPIONS, LEGEND_GROUPS};

const ZoneKind& kindOf(int zone) {
    if (zone == Zone::JINGYING) return ELITE;
    return zone > Zone::YINGXIONG_MORI ? LEGEND : HERO;
}

/// Counting from 1.
std::optional<std::string_view> pick(Frames frames, int number) {
    // For the five elite frames, 5 gives index 4, while 0 and 6 give none.
    if (number < 1 || number > std::ssize(frames)) return std::nullopt;
    return frames[number - 1];
}

}  // namespace

std::optional<int> zoneForPower(std::int64_t power) {
    if (power < 0) return std::nullopt;
    if (power < HERO_POWER) return Zone::JINGYING;
    return power < LEGEND_POWER ? Zone::YINGXIONG : Zone::CHUANSHUO;
}

std::string_view battleNameOf(int zone) {
    return kindOf(zone).battleName;
}

std::optional<std::string_view> getGourpResource(int zone, int group) {
    const ZoneKind& kind = kindOf(zone);
    if (kind.champions.empty()) return pick(kind.groups, group);
    if (group < 1) return std::nullopt;
    // Group 1 takes the sub-zone's own badge, so the shared list starts at group 2. Zone 12 with
    // group 1 picks champion 2, and with group 3 it picks shared frame 2.
    return group == 1 ? pick(kind.champions, zone % 10) : pick(kind.groups, group - 1);
}

}  // namespace arena
