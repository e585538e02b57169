/*
 * Renders short scores to samples and checks pitch, loop seam and the place named in errors.
 */
#include <gmock/gmock.h>

#include "tools/bake/Sound.h"

namespace bake {
namespace {

Score scoreOf(std::string_view attributes, std::string_view notes) {
    return Score(parseXml(
        "a.xml", fmt::format("<sound tempo='120' {}>\n<voice instrument='flute'>{}</voice></sound>",
                             attributes, notes)));
}

TEST(SoundTest, ALoopIsInTuneAndRingsOverItsSeam) {
    const auto track = scoreOf("loop='true'", "-:4 A4:4 |").render();
    ASSERT_EQ(track.size(), 2 * 2 * SAMPLE_RATE);

    int waves = 0;
    // Starts at the second half, where the note replaces the rest, and steps by 2 to stay on one
    // channel; one second of A4 has 440 rising zero crossings.
    for (std::size_t i = track.size() / 2; i + 2 < track.size(); i += 2) {
        waves += track[i] < 0 && track[i + 2] >= 0;
    }
    EXPECT_NEAR(waves, 440, 1);
    // The track opens with a rest, so sound here is the note's tail carried past the loop's end.
    EXPECT_GT(std::ranges::max(std::span(track).first(400)), 0.4);
}

TEST(SoundTest, SlipsInAScoreNameTheirPlace) {
    for (const char* notes : {"H4", "C", "C#", "C4+", "C4:0", "C4:7 |", "-"}) {
        EXPECT_THAT([&] { scoreOf("", notes); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("a.xml:2")))
            << notes;
    }
}

}  // namespace
}  // namespace bake
