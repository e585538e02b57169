/*
 * Checks how login picks a zone from a list in text and how it finds a server's host and port by
 * index. Both tests feed short lists to the parsers and compare the outcome; the zone test repeats
 * each list, since a choice may be random.
 */
#include <set>

#include <gmock/gmock.h>

#include "connection/login/zones.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogRecorder.h"

namespace {

class ZonesTest : public EngineTest {
protected:
    LogRecorder log;
};

TEST_F(ZonesTest, ChoosesByPreferenceThenByLoadThenByChance) {
    const struct {
        const char* list;
        std::optional<int> preferred;
        std::set<std::string> choices;
        bool complains = false;
    } cases[] = {
        {"200002/0/1;121 开发 岛/0/9;200001/0/1", 121, {"121 开发 岛"}},
        {"121/0/1;200001/0/7;200002/0/3;200003/0/3", {}, {"200002"}},
        {"200002/0/3;200001/0/5", 2, {"200001"}},
        {"200001/0/7;200002/0/7", {}, {"200001", "200002"}},
        {"200002/0/7;200003/0/8", {}, {"200002", "200003"}, true},
        {";x/0/1;200002/0;200003/y/1;200004/0/z;200005/0/6", {}, {"200005"}},
        {"121/0/1", {}, {"none"}, true},
        {"", 121, {"none"}, true},
    };
    for (const auto& [list, preferred, choices, complains] : cases) {
        std::set<std::string> chosen;
        // If two zones are equally likely, 64 draws miss one of them with a chance of 2 in 2^64,
        // so the set of results is steady.
        for (int i = 0; i < 64; ++i) {
            const auto zone = login::chooseZone(login::parseZones(list), preferred);
            chosen.insert(zone ? zone->field : "none");
        }
        EXPECT_EQ(chosen, choices) << list;
        EXPECT_EQ(!log.takeErrors().empty(), complains) << list;
    }
}

TEST_F(ZonesTest, FindsOnlyAServerThatCanBeDialled) {
    constexpr auto LIST = "a:1;b:65535;c:65536;d:0;e:x;f;:80";
    const auto server = login::findServer(LIST, 1);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->host, "b");
    EXPECT_EQ(server->port, 65535);
    // Index 2 has port 65536, one too high, 3 has port 0, 4 no number, 5 no port, 6 no host, and 7
    // is past the end.
    for (const int index : {-1, 2, 3, 4, 5, 6, 7}) {
        EXPECT_FALSE(login::findServer(LIST, index)) << index;
    }
}

}  // namespace
