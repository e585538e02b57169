// The fixture for the one-time offers, the gift and the survey: their flag file, and the question
// whether the logged-in account has taken the offer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ByteBuffer.h"
#include "foundation/common/Callback.h"
#include "foundation/util/file.h"
#include "tests/support/ServiceTest.h"

struct Offer {
    std::string_view fileName;
    /// Written into each record, where the offer has one.
    std::optional<int> offerId;
    void (*hasJoined)(Callback<bool> callback);
    /// What the server is asked when the device does not know.
    std::string_view query;
    nxq::Value queryParams;
};

class OfferTest : public ServiceTest {
protected:
    explicit OfferTest(Offer offer) : _offer(std::move(offer)) {}

    /// A record of the flag file for this offer, or for the offer of another id.
    ByteBuffer record(std::string_view userName, bool taken,
                      std::optional<int> offerId = std::nullopt) const {
        ByteBuffer buffer;
        buffer.writeUTF(userName);
        if (_offer.offerId) buffer.writeByte(offerId.value_or(*_offer.offerId));
        buffer.writeBoolean(taken);
        return buffer;
    }

    std::string flagFile() const {
        const auto content = util::file::getf(_offer.fileName);
        return content ? content->getBytes() : "";
    }

    /// The answer, unless it is yet to come.
    std::optional<bool> ask() {
        const auto before = heard.size();
        _offer.hasJoined([this](bool joined) { heard.push_back(joined); });
        return heard.size() > before ? std::optional<bool>(heard.back()) : std::nullopt;
    }

    void expectQuery() { expectSent(_offer.query, _offer.queryParams); }

    /// Only the last record counts, and only when it is whole, of the logged-in user and of this
    /// offer: else the server is asked.
    void expectTheFlagFileCases() {
        struct Record {
            bool mine;
            bool taken = true;
            bool otherOffer = false;
        };
        struct Case {
            std::string_view name;
            std::vector<Record> records;
            bool taken;
            /// Bytes cut off the end.
            std::size_t cut = 0;
        };
        std::vector<Case> cases{
            {"taken", {{true}}, true},
            {"another user", {{false}}, false},
            {"not taken", {{true, false}}, false},
            {"another user last", {{true}, {false}}, false},
            {"the user last", {{false}, {true}}, true},
            {"cut off", {{true}, {true}}, false, 1},
        };
        if (_offer.offerId) cases.push_back({"another offer", {{true, true, true}}, false});

        int user = 20000;
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            const std::string self = std::to_string(++user);
            std::string content;
            for (const Record& one : each.records) {
                const auto offerId =
                    one.otherOffer ? std::optional(*_offer.offerId + 1) : std::nullopt;
                content += record(one.mine ? self : "other", one.taken, offerId).getBytes();
            }
            content.resize(content.size() - each.cut);
            ASSERT_TRUE(util::file::savef(_offer.fileName, ByteBuffer(content)));
            logIn(self);

            const auto joined = ask();
            if (each.taken) {
                EXPECT_EQ(joined, true);
                EXPECT_THAT(takeSent(), testing::IsEmpty());
            } else {
                EXPECT_EQ(joined, std::nullopt);
                expectQuery();
            }
        }

        SCOPED_TRACE("not enciphered");
        ASSERT_TRUE(engine::writeFile(writable() / _offer.fileName, "not hex"));
        logIn("20100");
        EXPECT_EQ(ask(), std::nullopt);
        expectQuery();
    }

    std::vector<bool> heard;

private:
    Offer _offer;
};
