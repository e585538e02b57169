#include "foundation/bit.h"
#include "foundation/common/Array.h"
#include "foundation/common/EntryMap.h"
#include "foundation/common/Queue.h"
#include "foundation/common/Set.h"
#include "foundation/resource/DataTable.h"
#include "foundation/util/file.h"
#include "foundation/util/math.h"
#include "foundation/util/string.h"
#include "foundation/util/tableprint.h"
#include "native/Crypto.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogRecorder.h"

using namespace testing;

namespace {

struct Util : EngineTest {
    void write(std::string_view name, std::string_view content) {
        ASSERT_TRUE(engine::writeFile(writable() / name, content));
    }

    LogRecorder log;
};

TEST_F(Util, ArrayCountsFromOneAndWorksOnAnAdoptedList) {
    const auto list = std::make_shared<std::vector<int>>(std::vector{1, 4});
    Array<int> array(list);
    array.splice(2, 0, {2, 3});
    EXPECT_EQ(array.push(5), 5);
    EXPECT_EQ(array.remove(2)->position, 2);
    EXPECT_EQ(array.concat({6}).slice(2, 9).reverse().join("#"), "6#5#4#3");
    EXPECT_THAT(array.splice(3, 7).getArr(), ElementsAre(4, 5));
    EXPECT_THAT(*list, ElementsAre(1, 3));
}

TEST_F(Util, CollectionsRefuseMisuse) {
    Array<std::shared_ptr<int>> array;
    array.push(nullptr);
    array.insert(2, std::make_shared<int>());
    EXPECT_EQ(array.get(0), nullptr);
    EXPECT_EQ(array.pop(), nullptr);
    EXPECT_THAT(log.takeLines(),
                ElementsAre(HasSubstr("object is nil"), HasSubstr("index:2 is out"),
                            HasSubstr("index:0 is out")));
    EXPECT_EQ(Queue<int>().pop(), std::nullopt);
    EXPECT_THROW(Set<int*>() + nullptr, std::invalid_argument);
}

TEST_F(Util, EntryMapKeepsArrivalOrderAndCopiesStandAlone) {
    EntryMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    const auto copy = map;
    map.push("z", 4);
    EXPECT_EQ(map.remove("a"), 2);
    EXPECT_EQ(map.remove("a"), std::nullopt);
    map.push("a", 5);
    EXPECT_THAT(map.values(), ElementsAre(4, 3, 5));
    map.clear();
    EXPECT_EQ(copy.get("z"), 1);
    EXPECT_EQ(copy.getByIndex(3), 3);
}

TEST_F(Util, ByteBufferWritesAndReadsItsFields) {
    ByteBuffer buffer;
    buffer.writeInt(-2).writeShort(70000).writeByte(-1).writeBoolean(true).writeUTF("ab");
    EXPECT_EQ(nxq::toHex(buffer.getBytes()), "fffffffe1170ff3100026162");
    EXPECT_EQ(buffer.readInt(), -2);
    EXPECT_EQ(buffer.readShort(), 4464);
    EXPECT_EQ(buffer.readByte(), 255);
    EXPECT_TRUE(buffer.readBoolean());
    EXPECT_EQ(buffer.readUTF(), "ab");
    EXPECT_EQ(ByteBuffer("\x01\x02", ByteBuffer::ENDIAN_LITTLE).readShort(), 0x0201);
    EXPECT_THROW(buffer.writeUTF(std::string(65536, 'x')), std::length_error);
}

TEST_F(Util, ByteBufferSurvivesCutOffFields) {
    ByteBuffer buffer("\x9c\x40x");
    EXPECT_THROW(buffer.readInt(), std::out_of_range);
    EXPECT_EQ(buffer.readUTF(), "x");
    EXPECT_EQ(buffer.getPosition(), 40003U);
    EXPECT_EQ(buffer.getBytes(), "");
    EXPECT_THROW(buffer.readByte(), std::out_of_range);
}

static_assert(bit::_and(-1, 255) == 0 && bit::_not(0) == 4294967295 &&
              bit::b2d(bit::d2b(5.9)) == 5);
static_assert(bit::_lshift(1, 31) == 2147483648 && bit::_lshift(1, 32) + bit::_rshift(8, -1) == 0);

TEST_F(Util, SplitKeepsEmptyPiecesAndSplitToIntDropsThem) {
    using util::string::split, util::string::splitToInt;
    EXPECT_THAT(split("#a#", "#"), ElementsAre("", "a", ""));
    EXPECT_THAT(split("x||y|z", "||"), ElementsAre("x", "y|z"));
    EXPECT_THAT(split("", "#"), IsEmpty());
    EXPECT_THAT(split("a", ""), IsEmpty());
    EXPECT_THAT(splitToInt("-1## 2.5 #x#1e2", "#"), ElementsAre(-1, 2.5, 100));
    EXPECT_THAT(splitToInt<int>(nxq::View(nxq::Value(12)), "#"), ElementsAre(12));
}

TEST_F(Util, MinutesAndSecondsArePaddedAndNeverNegative) {
    using util::string::minutesAndSeconds;
    EXPECT_EQ(minutesAndSeconds(61), "01:01");
    EXPECT_EQ(minutesAndSeconds(6000), "100:00");
    EXPECT_EQ(minutesAndSeconds(-1), "00:00");
}

TEST_F(Util, SortsTakeTheirExactSteps) {
    std::vector<std::string> heap{"1a", "1b", "1c", "1d", "0e"};
    util::math::heapSort(heap, [](const auto& a, const auto& b) { return a[0] <= b[0]; });
    EXPECT_THAT(heap, ElementsAre("0e", "1b", "1d", "1a", "1c"));

    std::vector<std::string> stable{"5a", "7b", "5c", "9d", "9e"};
    util::math::insertSort(
        stable, [](const auto& a, const auto& b) { return a[0] > b[0]; }, 4);
    EXPECT_THAT(stable, ElementsAre("9d", "7b", "5a", "5c", "9e"));
}

TEST_F(Util, LogLinesEndAtAnAbsentValueAndNameTheirCaller) {
    util::log::warn("a", 5, true, 2.0, std::optional<int>(), "lost");
    util::log::info();
    util::log::setLogLevel(util::log::Level::WARN);
    util::log::info("quiet");
    util::log::warn("%d", 1);
    EXPECT_THAT(
        log.takeLines(),
        ElementsAre(
            MatchesRegex(R"(\[WARN\] \[2026-03-.. ..:..:00\] a 5 true 2  \[UtilTest.cpp [0-9]+\])"),
            HasSubstr("]  [UtilTest.cpp "), EndsWith("] %d 1 ")));
}

TEST_F(Util, PrintedTextGoesToItsListenersAndElseToStandardOutput) {
    std::vector<std::string> heard;
    internal::CaptureStdout();
    util::log::StdOut::write("alone");
    {
        const engine::Subscription listening = util::log::StdOut::lines().connect(
            [&](std::string_view text) { heard.emplace_back(text); });
        util::log::StdOut::write("heard");
    }
    util::log::StdOut::write("alone again");
    EXPECT_EQ(internal::GetCapturedStdout(), "alone\nalone again\n");
    EXPECT_THAT(heard, ElementsAre("heard"));
}

TEST_F(Util, TablePrintIndentsNestedTables) {
    util::tableprint::info(nxq::Value{{"n", "x"}, {"l", {7}}});
    EXPECT_THAT(log.takeLines(),
                ElementsAre(HasSubstr("] { "), HasSubstr(R"(]  ["n"] = "x",)"),
                            HasSubstr(R"(]  ["l"] = )"), HasSubstr("]  { "),
                            HasSubstr(R"(]   ["1"] = 7,)"), HasSubstr("]  },"), HasSubstr("] },")));
}

std::vector<std::string> readNames() {
    return util::file::readRecords("a.bin", [](ByteBuffer& record) {
        record.readInt();
        return record.readUTF();
    });
}

TEST_F(Util, FilesAreEncipheredUnderAPrivateSecretOfTheInstallation) {
    const ByteBuffer content = ByteBuffer().writeInt(1).writeUTF("password");
    ASSERT_TRUE(util::file::savef("a.bin", content));
    const auto text = engine::readFile(writable() / "a.bin");
    EXPECT_THAT(*text, MatchesRegex("[0-9a-f]{28}"));
    EXPECT_THAT(readNames(), ElementsAre("password"));
    for (const auto& file : std::filesystem::directory_iterator(writable())) {
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600));
    }

    engine::Files::getInstance().setWritablePath(writable() / "other");
    ASSERT_TRUE(util::file::savef("a.bin", content));
    EXPECT_NE(engine::readFile(writable() / "other/a.bin"), text);
}

TEST_F(Util, DamagedFilesHoldNoRecordsAndFailedWritesAreReported) {
    EXPECT_FALSE(util::file::getf("a.bin"));
    EXPECT_TRUE(std::filesystem::is_empty(writable()));

    util::file::savef("a.bin", ByteBuffer().writeInt(1).writeUTF("name"));
    const std::string text = *engine::readFile(writable() / "a.bin");
    for (const std::string& damaged : {"zz" + text, text.substr(0, 6), text.substr(0, 16)}) {
        write("a.bin", damaged);
        EXPECT_THAT(readNames(), IsEmpty()) << damaged;
    }

    EXPECT_FALSE(util::file::savef("missing/a.bin", ByteBuffer()));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("missing/a.bin")));
}

TEST_F(Util, DataTableSkipsBadRowsAndSaysWhere) {
    engine::Files::getInstance().addSearchPath(writable());
    write("t.tsv", "# Pets\nid\tname\r\n\n1\t猫\r\n2.5\tb\nx\tc\n4\n");
    write("wide.tsv", "id\n1\t2\n");
    const auto parse = [](const DataTable::Row& row) {
        return std::pair(row.integer("id"), row.text("name"));
    };

    EXPECT_THAT(DataTable::load("t.tsv", parse), ElementsAre(Pair(1, "猫"), Pair(4, "")));
    EXPECT_THAT(DataTable::load("wide.tsv", parse), IsEmpty());
    EXPECT_THAT(DataTable::load("none.tsv", parse), IsEmpty());
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("t.tsv:5: id"), HasSubstr("t.tsv:6: id"),
                                              HasSubstr("wide.tsv:2:"), HasSubstr("none.tsv")));
}

}  // namespace
