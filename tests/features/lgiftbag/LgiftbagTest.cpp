/*
 * Tests whether the service knows that a user has claimed the bag, from a flag file on the device
 * or else by asking the server with 1007_1. The same command makes the claim, told apart by "ai":
 * 0 asks and 1 claims.
 */
#include "features/lgiftbag/LgiftbagService.h"
#include "tests/features/survey/OfferTest.h"

using namespace lgiftbag;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Lgiftbag : OfferTest {
    Lgiftbag()
        : OfferTest({.fileName = LgiftbagService::FLAG_FILE,
                     .hasJoined =
                         [](Callback<bool> callback) {
                             LgiftbagService::getInstance().hasJoined(std::move(callback));
                         },
                     .query = "1007_1",
                     .queryParams = {{"ai", 0}, {"cai", 180}}}) {}

    LgiftbagService& service = LgiftbagService::getInstance();
};

TEST_F(Lgiftbag, TheFlagFileCountsOnlyItsLastWholeRecordOfTheUser) {
    expectTheFlagFileCases();
}

TEST_F(Lgiftbag, OnlyTheText1CountsAsClaimed) {
    const std::pair<nxq::Value, bool> cases[] = {
        {"1", true}, {1, false}, {"0", false}, {true, false}, {nullptr, false}};
    int user = 20000;
    // Each case logs in as a new user, from 20001 upward, so that no earlier answer can stand in
    // for the query.
    for (const auto& [hg, taken] : cases) {
        SCOPED_TRACE(nlohmann::json(hg).dump());
        logIn(std::to_string(++user));
        EXPECT_EQ(ask(), std::nullopt);
        expectQuery();
        reply("1007_1", {{"hg", hg}});
        EXPECT_EQ(heard.back(), taken);
    }
}

TEST_F(Lgiftbag, AClaimReplacesAnotherAccountsRecordAndARefusalLeavesIt) {
    ASSERT_TRUE(util::file::savef(LgiftbagService::FLAG_FILE, record("10002", true)));
    std::vector<std::optional<int>> results;
    const auto claim = [&] {
        service.get([&](nxq::View reply) { results.push_back(reply["r"].integer()); });
        const auto sent = takeSent();
        EXPECT_EQ(sent.size(), 1U);
        EXPECT_THAT(nxq::View(sent.at(0).params)["ai"].integer(), 1);
        // Hands back the "ci" that was sent, so that two claims can be compared.
        return nxq::View(sent.at(0).params)["ci"].integer();
    };

    const auto refused = claim();
    reply("1007_1", {{"r", 0}});
    EXPECT_EQ(flagFile(), record("10002", true).getBytes());
    // The file holds only the record of 10002, so the current user is unknown and the server is
    // asked.
    EXPECT_EQ(ask(), std::nullopt);
    expectQuery();
    reply("1007_1", {{"hg", "0"}});

    EXPECT_NE(claim(), refused);
    reply("1007_1", {{"r", 1}});
    EXPECT_THAT(results, ElementsAre(0, 1));
    // Two length bytes, five digits and the flag make 8 bytes. The length is given because the
    // text starts with a zero byte, and the literal is split so that \x05 does not swallow the
    // digits after it.
    EXPECT_EQ(flagFile(), std::string("\0\x05"
                                      "10001"
                                      "1",
                                      8));
    EXPECT_EQ(ask(), true);
    EXPECT_THAT(takeSent(), IsEmpty());

    logIn("10002");
    EXPECT_EQ(ask(), std::nullopt) << "the device now remembers the other account";
    expectQuery();
}

}  // namespace
