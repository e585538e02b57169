#include <gmock/gmock.h>

#include "native/Amf3.h"
#include "native/Crypto.h"
#include "native/Frame.h"
#include "native/Sequence.h"
#include "native/Xml.h"

namespace nxq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Sample {
    std::string hex;
    std::string text;
};

std::string bytes(std::string hex) {
    std::erase(hex, ' ');
    return fromHex(hex).value();
}

std::string repeat(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

TEST(Amf3, WritesAndReadsEachKindOfValue) {
    for (const auto& [hex, json] : std::vector<Sample>{
             {"09 07 01 01 02 03", "[null, false, true]"},
             {"09 05 01 04 7f 04 8100", "[127, 128]"},
             {"09 05 01 04 ff7f 04 818000", "[16383, 16384]"},
             {"09 05 01 04 ffff7f 04 80c08000", "[2097151, 2097152]"},
             {"04 ffffffff", "-1"},
             {"05 4278bcfe56800000", "1700000000000"},
             {"05 43f0000000000000", "18446744073709551615"},
             {"05 3fe0000000000000", "0.5"},
             {"06 07 e6b49b", R"("洛")"},
             {"0a 0b 01 01", "{}"},
             {"0a 0b 01 03 7a 06 01 03 61 09 01 01 01", R"({"z": "", "a": []})"},
         }) {
        EXPECT_EQ(toHex(amf3_encode(Value::parse(json))), toHex(bytes(hex))) << json;
        EXPECT_EQ(amf3_decode(bytes(hex)), Value::parse(json));
    }
    EXPECT_THROW(amf3_encode({{"", 1}}), std::invalid_argument);
}

TEST(Amf3, IntegersChangeToDoublesAtTwentyNineBits) {
    constexpr int LIMIT = 1 << 28;
    for (const int number : {-LIMIT - 1, -LIMIT, LIMIT - 1, LIMIT}) {
        const Value decoded = amf3_decode(amf3_encode(number));
        EXPECT_EQ(decoded, number);
        EXPECT_EQ(decoded.is_number_integer(), number >= -LIMIT && number < LIMIT);
    }
}

TEST(Amf3, ReadsWhatOnlyOtherEncodersWrite) {
    for (const auto& [hex, json] : std::vector<Sample>{
             {"00", "null"},
             {"09 05 01 08 01 4059000000000000 08 02", "[100, 100]"},
             {"09 03 036b 0401 01 0402", R"({"k": 1, "0": 2})"},
             {"09 05 01 0a 1b 0350 0378 0401 0379 0402 01 0a 01 0403 01",
              R"([{"x": 1, "y": 2}, {"x": 3}])"},
             // Expanding the reference to ["a"] must not number "a" or its array a second time.
             {"09 0b 01 090301 060361 0902 090301 060362 0602 0904",
              R"([["a"], ["a"], ["b"], "b", ["b"]])"},
         }) {
        EXPECT_EQ(amf3_decode(bytes(hex)), Value::parse(json));
    }
}

TEST(Amf3, ReadsTheKindsThatOnlyFlashAndFlexWrite) {
    const std::string collection = "0a 07 43" + toHex("flex.messaging.io.ArrayCollection");
    const std::string proxy = "0a 07 3b" + toHex("flex.messaging.io.ObjectProxy");
    for (const auto& [hex, json] : std::vector<Sample>{
             {"0b 09 3c612f3e", R"("<a/>")"},
             {"07 09 3c612f3e", R"("<a/>")"},
             {"0d 05 00 ffffffff 00000002", "[-1, 2]"},
             {"0e 03 01 ffffffff", "[4294967295]"},
             {"0f 03 00 3fe0000000000000", "[0.5]"},
             {"10 05 00 032a 060361 0401", R"(["a", 1])"},
             {"11 05 00 060361 0401 060362 0402", R"({"a": 1, "b": 2})"},
             {"11 05 00 0401 060378 060361 02", R"([[1, "x"], ["a", false]])"},
             {proxy + "0a 0b 01 0361 0401 01", R"({"a": 1})"},
             // Each of these values is numbered for references, the collection and the list
             // that it wraps alike, and the collection's traits too.
             {"09 0d 01" + collection + "090301 0407" + "0904 0a02 0a01 090301 0408" +
                  "0d 03 00 00000009 0d0a",
              "[[7], [7], [7], [8], [9], [9]]"},
         }) {
        EXPECT_EQ(amf3_decode(bytes(hex)), Value::parse(json)) << hex;
    }

    const Value list = amf3_decode(bytes("09 05 01 0c 07 00ff41 0c 02"));
    for (const View array : View(list).items()) {
        EXPECT_EQ(array.bytes(), std::string("\0\xff"
                                             "A",
                                             3));
        EXPECT_EQ(array.text(), std::nullopt);
    }
    EXPECT_EQ(View(amf3_decode(bytes("0c 01"))).bytes(), "");
}

TEST(Amf3, WritesByteArraysBackAsTheyCame) {
    // A reply's fields, the second a reference to the first, sent back inside a request.
    const Value reply = amf3_decode(bytes("0a 0b 01 0375 0c 07 00ff41 0363 0c 02 01"));
    const Value request = {{"u", reply["u"]}, {"c", reply["c"]}, {"e", Value::binary({})}};
    EXPECT_EQ(toHex(amf3_encode(request)),
              toHex(bytes("0a 0b 01 0375 0c 07 00ff41 0363 0c 07 00ff41 0365 0c 01 01")));
    EXPECT_EQ(amf3_decode(amf3_encode(request)), request);
}

TEST(Amf3, RefusesBadInputAndSaysWhy) {
    std::string doubling = "09 51 01 090101";
    for (char index = 1; index < 40; ++index) {
        doubling += "090501" + repeat("09" + toHex({std::string(1, char(2 * index))}), 2);
    }
    for (const auto& [hex, reason] : std::vector<Sample>{
             {"", "cut short"},
             {"06 ffffffff 61", "cut short"},
             {"09 ffffffff 01 01", "cut short"},
             {"0a fffffff3 01", "cut short"},
             {"01 01", "bytes follow"},
             {"12 01", "marker 0x12"},
             {"0a 07 01", "externalizable"},
             {"0a 07 07666f6f", "externalizable object \"foo\""},
             {"0c 07 0102", "cut short"},
             {"0d 05 00 00000001", "cut short"},
             {"0d bfffffff 00", "cut short"},
             {"11 03 00 04 01", "cut short"},
             {"06 00", "points at nothing"},
             {"09 00", "points at nothing"},
             {"0a 01", "points at nothing"},
             {"09 03 01 09 00", "cyclic"},
             {"0a 0b 01 0361 0a00 01", "cyclic"},
             {"11 03 00 06036b 1100", "cyclic"},
             {repeat("090301", 65) + "01", "too deeply"},
             {doubling, "too large"},
         }) {
        EXPECT_THAT([input = bytes(hex)] { amf3_decode(input); },
                    ThrowsMessage<DecodeError>(HasSubstr(reason)))
            << hex;
    }
}

TEST(Xml, GivesElementsByNameAndTextsUnderContent) {
    EXPECT_EQ(xmlParseString(R"(<?xml version="1.0"?><r a="1"> <c>ok</c><c>no</c><e/>)"
                             "<un>洛&amp;<![CDATA[<珀>]]></un></r>"),
              Value::parse(
                  R"({"r": {"c": {"_content": "ok"}, "e": {}, "un": {"_content": "洛&<珀>"}}})"));
}

TEST(Xml, RefusesBadDocumentsAndExpandsNoEntity) {
    for (const std::string& text : std::vector<std::string>{
             "", "busy", "<r><c>ok</r>", repeat("<a>", 5000) + repeat("</a>", 5000),
             "<r>" + repeat("<a/>", 5000) + "</r>"}) {
        EXPECT_TRUE(xmlParseString(text).is_null()) << text.substr(0, 20);
    }
    Value tree = xmlParseString(R"(<!DOCTYPE r [<!ENTITY x SYSTEM "/etc/passwd">]><r>&x;</r>)");
    EXPECT_EQ(tree["r"]["_content"], "&x;");
}

TEST(Crypto, DigestsAndHex) {
    EXPECT_TRUE(nxq_init());
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(fromHex("fF0a7"), "\xff\n");
    for (const char* text : {"0g", "-1", "+1", " 1", "0x"}) EXPECT_FALSE(fromHex(text)) << text;
}

TEST(Crypto, FileCipherKeepsTheLengthAndReusesNoKeyStream) {
    const std::string key = randomKey();
    const auto encrypted = [](std::string text, std::string_view key) {
        nxq_string_encrypt(text, key);
        return text;
    };
    for (const std::string plain : {"", "x", "a record that is longer than one block"}) {
        std::string text = encrypted(plain, key);
        EXPECT_EQ(text.size(), plain.size());
        nxq_string_decrypt(text, key);
        EXPECT_EQ(text, plain);
    }
    EXPECT_NE(encrypted("a password", key), encrypted("a password", randomKey()));
    EXPECT_NE(encrypted("1 same tail", key).substr(1), encrypted("2 same tail", key).substr(1));
}

TEST(Sequence, MatchesTheExampleInTheProtocolDocument) {
    const std::uint32_t first = nxq_ext_getMyNextSeq(0, 1001);
    EXPECT_EQ(first, 208599857U);
    EXPECT_EQ(nxq_ext_getMyNextSeq(first, 1001), 233849518U);

    std::string request = amf3_encode({{":ext_seq;", first}});
    nxq_ext_encryptByteArray(first, request);
    EXPECT_EQ(toHex(request), "97b3855e49f7db01c86c4d1a24df1e79861178");
}

TEST(Frames, AreReassembledFromAnySplit) {
    const std::string stream = encodeFrame("first") + encodeFrame("") + encodeFrame("third");
    for (std::size_t size = 1; size <= stream.size(); ++size) {
        FrameReader reader;
        std::vector<std::string> messages;
        for (std::size_t at = 0; at < stream.size(); at += size) {
            reader.feed(stream.substr(at, size));
            while (const auto message = reader.next()) messages.push_back(*message);
        }
        EXPECT_THAT(messages, testing::ElementsAre("first", "", "third")) << size;
    }
}

}  // namespace
}  // namespace nxq
