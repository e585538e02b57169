#include "features/lgiftbag/LgiftbagService.h"
#include "foundation/util/file.h"
#include "tests/support/ServiceTest.h"

using namespace lgiftbag;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view FILE_NAME = "lgiftbag.bin";

ByteBuffer record(std::string_view userName, bool taken) {
    return ByteBuffer().writeUTF(userName).writeBoolean(taken);
}

struct Lgiftbag : ServiceTest {
    /// The answer, unless it is yet to come.
    std::optional<bool> ask() {
        const auto before = heard.size();
        service.hasJoined([this](bool joined) { heard.push_back(joined); });
        return heard.size() > before ? std::optional<bool>(heard.back()) : std::nullopt;
    }

    static std::string flagFile() {
        const auto content = util::file::getf(FILE_NAME);
        return content ? content->getBytes() : "";
    }

    LgiftbagService& service = LgiftbagService::getInstance();
    std::vector<bool> heard;
};

TEST_F(Lgiftbag, OnlyTheText1CountsAsClaimed) {
    const std::pair<nxq::Value, bool> cases[] = {
        {"1", true}, {1, false}, {"0", false}, {true, false}, {nullptr, false}};
    int user = 20000;
    for (const auto& [hg, taken] : cases) {
        SCOPED_TRACE(nlohmann::json(hg).dump());
        logIn(std::to_string(++user));
        EXPECT_EQ(ask(), std::nullopt);
        expectSent("1007_1", {{"ai", 0}, {"cai", 180}});
        reply("1007_1", {{"hg", hg}});
        EXPECT_EQ(heard.back(), taken);
    }
}

TEST_F(Lgiftbag, AClaimReplacesAnotherAccountsRecordAndARefusalLeavesIt) {
    ASSERT_TRUE(util::file::savef(FILE_NAME, record("10002", true)));
    std::vector<std::optional<int>> results;
    const auto claim = [&] {
        service.get([&](nxq::View reply) { results.push_back(reply["r"].integer()); });
        const auto sent = takeSent();
        EXPECT_EQ(sent.size(), 1U);
        EXPECT_THAT(nxq::View(sent.at(0).params)["ai"].integer(), 1);
        return nxq::View(sent.at(0).params)["ci"].integer();
    };

    const auto refused = claim();
    reply("1007_1", {{"r", 0}});
    EXPECT_EQ(flagFile(), record("10002", true).getBytes());
    EXPECT_EQ(ask(), std::nullopt);
    expectSent("1007_1", {{"ai", 0}, {"cai", 180}});
    reply("1007_1", {{"hg", "0"}});

    EXPECT_NE(claim(), refused);
    reply("1007_1", {{"r", 1}});
    EXPECT_THAT(results, ElementsAre(0, 1));
    EXPECT_EQ(flagFile(), std::string("\0\x05"
                                      "10001"
                                      "1",
                                      8));
    EXPECT_EQ(ask(), true);
    EXPECT_THAT(takeSent(), IsEmpty());

    logIn("10002");
    EXPECT_EQ(ask(), std::nullopt) << "the device now remembers the other account";
    expectSent("1007_1", {{"ai", 0}, {"cai", 180}});
}

}  // namespace
