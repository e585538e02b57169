/*
 * Checks the arena's pure rules: the zone for a power, the battle name and badge for a zone, and
 * the parsing of the challengers' list.
 */
#include <gmock/gmock.h>

#include "features/arena/ArenaInfo.h"
#include "features/arena/zones.h"

using namespace testing;
using namespace arena;

namespace {

TEST(Arena, PowerDecidesTheZoneAndTheZoneNamesTheBattle) {
    // A negative power has no zone; the pairs below stand on both sides of each limit.
    EXPECT_EQ(zoneForPower(-1), std::nullopt);
    for (const auto& [power, zone] :
         {std::pair{0, 1}, {19999, 1}, {20000, 2}, {34999, 2}, {35000, 3}}) {
        EXPECT_EQ(zoneForPower(power), zone) << power;
    }
    EXPECT_EQ(battleNameOf(1), "精英战场");
    EXPECT_EQ(battleNameOf(14), "英雄战场");
    EXPECT_EQ(battleNameOf(21), "传说战场");
}

TEST(Arena, ABadgeNeverComesFromAnotherZone) {
    EXPECT_EQ(getGourpResource(1, 1), "arena/mingrizhixing.png");
    EXPECT_EQ(getGourpResource(1, 5), "arena/xiaobintan.png");
    EXPECT_EQ(getGourpResource(13, 1), "arena/bingxueyingxio.png");
    EXPECT_EQ(getGourpResource(13, 2), "arena/huanjingdian.png");
    EXPECT_EQ(getGourpResource(24, 1), "arena/canqiozhanghuang.png");
    EXPECT_EQ(getGourpResource(21, 6), "arena/shuijingdiantang.png");
    // The last group differs by zone: zone 1 ends at 5 and zone 21 at 6. A pair outside its zone
    // gives nothing rather than a neighbour's badge.
    for (const auto& [zone, group] :
         {std::pair{1, 0}, {1, 6}, {11, 0}, {11, 7}, {21, 7}, {10, 1}, {26, 1}, {-3, 1}}) {
        EXPECT_EQ(getGourpResource(zone, group), std::nullopt) << zone << ", " << group;
    }
}

TEST(Arena, ChallengersAreSortedByRankAndDamagedEntriesSkipped) {
    // Entries are split at "#", so the name "A#B" breaks in two: "2|1|77|A" is still long enough
    // to count, while the piece starting with "B" has no rank. "3|1|9" has too few fields. The
    // tenth field keeps its "@", and the eleventh is ignored.
    const auto list = parseChallengers(
        "10|5|0|木桩#2|1|77|A#B|衣|3|8|族|4|0@#3|1|9#9|4|78|C|衣|3|8|族|4|1@卡|more#");
    ASSERT_THAT(list, ElementsAre(Field(&Challenger::rank, 2), Field(&Challenger::rank, 9),
                                  Field(&Challenger::rank, 10)));
    EXPECT_EQ(list[0].nickName, "A");
    EXPECT_EQ(list[1].mikaId, "78");
    EXPECT_EQ(list[1].nickNameCard, "1@卡");
    EXPECT_FALSE(list[1].isDummy());
    EXPECT_TRUE(list[2].isDummy());
    EXPECT_THAT(parseChallengers(""), IsEmpty());
}

}  // namespace
