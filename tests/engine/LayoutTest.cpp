/*
 * Loads layouts from XML written on the spot and checks the node trees and timelines that come of
 * them. LayoutTest puts the text in a file and loads it by name, as a shipped layout would be.
 * TimelineTest adds one fixed layout and two callbacks that note events in a shared list. Its
 * tests mostly move the timeline by hand, without the clock, so that a step covers an exact number
 * of frames.
 */
#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

class LayoutTest : public EngineTest {
protected:
    LayoutTest() { Files::getInstance().addSearchPath(writable()); }

    LayoutPtr load(std::string_view xml) {
        EXPECT_TRUE(writeFile(writable() / "test.csb", xml));
        // Each call writes the same file name, so what was kept under it has to go before the new
        // text can be read.
        Layout::clearCache();
        return Layout::load("test.csb");
    }
};

TEST_F(LayoutTest, BuildsIndependentTreesWithTheirAttributes) {
    const auto first = load(R"(<layout width="300" height="200">
        <node name="box" tag="7" x="10" y="20" width="40" height="60" anchor="0.5 1" scale="2"
              scaleY="-1" opacity="128" visible="false">
          <text name="words" width="50" fontSize="20" color="#102030"/>
        </node>
        <list name="list" width="50" height="50" margin="5"><node height="40"/><node height="40"/></list>
        <scroll name="map" width="50" height="50" innerHeight="120"><node name="pin"/></scroll>
      </layout>)");
    const Node& box = first->child("box");
    // The scale of 2 holds for x alone, as scaleY replaces it for y. The width is 40 * 2 = 80,
    // centred on 10, which starts at -30. The anchor is at the top edge, and the flip turns the 60
    // below it upwards, from 20 to 80.
    EXPECT_EQ(box.getBoundingBox(), (Rect{-30, 20, 80, 60}));
    EXPECT_EQ(box.getTag(), 7);
    EXPECT_EQ(box.getOpacity(), 128);
    EXPECT_FALSE(box.isVisible());
    // Two rows of 40 with one margin of 5 between them; the ends get none.
    EXPECT_EQ(first->child<ListView>("list").getInnerLength(), 85);
    EXPECT_EQ(first->child<ScrollView>("map").getOverflow(), 70);
    // What is written inside a scroll element hangs under its child "inner", which a path has to
    // name.
    EXPECT_NE(first->getChildByPath("map/inner/pin"), nullptr);

    auto& words = first->child<Label>("box/words");
    words.setString("一二三四五六");
    EXPECT_EQ(words.getStyle().color, (Color{16, 32, 48}));
    // A width of 50 holds two characters of 20, so six make three lines, and the height grows with
    // them.
    EXPECT_GT(words.getContentSize().height, 50);
    // A tree built afterwards from the same file does not show the text set on the first tree.
    EXPECT_EQ(Layout::require("test.csb")->child<Label>("box/words").getString(), "");
}

TEST_F(LayoutTest, ADamagedFileIsReportedAndGivesNone) {
    std::string deep;
    // Well-formed, but nested deeper than the loader accepts.
    for (int i = 0; i < 100; ++i) deep = "<node>" + deep + "</node>";
    for (const std::string& xml : std::vector<std::string>{
             "", "<layout><node", "<sheet/>", "<layout><teapot/></layout>", R"(<layout x="1px"/>)",
             R"(<layout duration="1e30"/>)", R"(<layout x="nan"/>)", R"(<layout color="#12345G"/>)",
             R"(<layout anchor="1"/>)", R"(<layout><key frame="1" x="1" ease="wobble"/></layout>)",
             "<layout>" + deep + "</layout>"}) {
        EXPECT_EQ(load(xml), nullptr) << xml;
        // Exactly one error for each text: the loader stops at the first fault and does not report
        // it again on the way out.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("test.csb"))) << xml;
    }
}

TEST_F(LayoutTest, WhatIsMissingIsNamed) {
    EXPECT_EQ(Layout::load("absent.csb"), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.csb")));
    EXPECT_THAT([] { Layout::require("absent.csb"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("absent.csb")));

    // A missing picture, unlike a damaged layout, costs just the picture: the tree is built and
    // the sprite is there.
    const auto layout = load(R"(<layout><sprite name="box" image="absent.png"/></layout>)");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.png")));
    EXPECT_THAT([&] { layout->child("box").child("lid"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.csb"), HasSubstr("lid"))));
}

TEST_F(LayoutTest, AutoplayWaitsForTheSceneAndOutlivesATarget) {
    const auto layout = load(R"(<layout duration="24" autoplay="once">
        <node name="doomed"><key frame="0" x="0"/><key frame="24" x="9"/></node>
        <node name="dot"><key frame="0" x="5"/><key frame="24" x="50" ease="back"/></node>
      </layout>)");
    wait(2s);
    // Two seconds would be enough to play it through. Outside a scene it stands at frame 0, whose
    // keys are already applied.
    EXPECT_EQ(layout->child("dot").getPosition().x, 5);
    scene().addChild(layout);
    // The timeline still has keys for this node and must get on without it.
    layout->child("doomed").removeFromParent();
    wait(0.9s);
    EXPECT_TRUE(layout->getTimeline().isPlaying());
    wait(0.2s);
    EXPECT_FALSE(layout->getTimeline().isPlaying());
    EXPECT_EQ(layout->child("dot").getPosition().x, 50);
}

TEST_F(LayoutTest, EveryShippedLayoutLoadsWithoutAnError) {
    const Path bundle = Files::getInstance().getBundlePath();
    int count = 0;
    for (const Path& file : std::filesystem::recursive_directory_iterator(bundle / "res")) {
        if (file.extension() != ".csb") continue;
        // Named relative to the bundle, as the game's own paths are, and not by its absolute path.
        Layout::load(file.lexically_relative(bundle).native());
        EXPECT_THAT(takeErrors(), IsEmpty()) << file;
        ++count;
    }
    // Without this, a folder holding no layouts would pass.
    EXPECT_GT(count, 0);
}

class TimelineTest : public LayoutTest {
protected:
    TimelineTest() {
        scene().addChild(layout);
        timeline.setFrameEventCallback(
            [this](std::string_view event) { heard.emplace_back(event); });
        timeline.setLastFrameCallback([this] { heard.emplace_back("last"); });
    }

    /// What one step of that many frames makes heard.
    std::vector<std::string> step(double frames) {
        // Goes past the clock and the director, so no other part of the scene moves and the length
        // of the step is exact.
        timeline.advance(Seconds(frames / Timeline::FRAME_RATE));
        return std::exchange(heard, {});
    }

    // Has to stand above timeline and dot, which refer into it and are initialised in the order of
    // declaration. The events are written out of order on purpose; "hit" and "spark" share frame 6
    // and are expected in the order of the file.
    LayoutPtr layout = load(R"(<layout duration="12">
        <event frame="12" name="end"/>
        <node name="dot">
          <key frame="0" x="0" y="0" visible="true"/>
          <key frame="4" y="8" ease="in"/>
          <key frame="12" x="120" visible="false"/>
          <event frame="6" name="hit"/>
        </node>
        <event frame="0" name="start"/>
        <event frame="6" name="spark"/>
      </layout>)");
    Timeline& timeline = layout->getTimeline();
    Node& dot = layout->child("dot");
    std::vector<std::string> heard;
};

TEST_F(TimelineTest, EachPropertyMovesBetweenItsOwnKeys) {
    timeline.play(false);
    step(2);
    // x runs from 0 to 120 over 12 frames, so frame 2 gives 20. y has its own key at frame 4: half
    // way, easing in gives a quarter of 8, which is 2.
    EXPECT_EQ(dot.getPosition(), Vec2(20, 2));
    step(9);
    // Visibility is not blended; at frame 11 the value of the key at 0 still holds.
    EXPECT_TRUE(dot.isVisible());
    step(100);
    EXPECT_EQ(dot.getPosition(), Vec2(120, 8));
    EXPECT_FALSE(dot.isVisible());
    timeline.play(6, 12, false);
    // Playing a range puts its first frame on the nodes at once, before any time passes.
    EXPECT_EQ(dot.getPosition(), Vec2(60, 8));
}

TEST_F(TimelineTest, EventsFireOnceAndInOrderAtAnySpeedAndOnEachReplay) {
    for (const double stride : {0.4, 1.0, 5.0, 100.0}) {
        timeline.play(false);
        // Events wait for the first advance, even the one on the first frame.
        EXPECT_THAT(heard, IsEmpty());
        for (int i = 0; i < 40; ++i) timeline.advance(Seconds(stride / Timeline::FRAME_RATE));
        // Even 40 strides of 0.4 make 16 frames, past the end at 12. This step collects what was
        // heard and adds nothing, since the play is over.
        EXPECT_THAT(step(1), ElementsAre("start", "hit", "spark", "end", "last")) << stride;
    }
}

TEST_F(TimelineTest, OnlyTheRangeFiresAndALoopRepeatsIt) {
    timeline.play(1, 6, false);
    EXPECT_THAT(step(50), ElementsAre("hit", "spark", "last"));
    timeline.play(7, 12, true);
    // The range is 5 frames long, so 11.5 frames pass its end twice and leave 1.5. That is frame
    // 8.5, reported as 8.
    EXPECT_THAT(step(11.5), ElementsAre("end", "last", "end", "last"));
    EXPECT_EQ(timeline.getCurrentFrame(), 8);
    timeline.play(12, 12, true);
    // A loop of no length goes round once in a step, however long the step is; otherwise it would
    // not end.
    EXPECT_THAT(step(50), ElementsAre("end", "last"));
}

TEST_F(TimelineTest, ACallbackMayClearItselfOrThrow) {
    // The prefix is too long for a string's inner buffer, so it lies on the heap. The callback
    // reads it after clearing itself, which works as long as the timeline keeps the function until
    // it returns.
    timeline.setFrameEventCallback([this, prefix = std::string(40, '>')](std::string_view event) {
        if (event == "start") throw std::runtime_error("boom");
        timeline.setFrameEventCallback(nullptr);
        heard.push_back(fmt::format("{:.1}{}", prefix, event));
    });
    timeline.play(false);
    EXPECT_THAT(step(50), ElementsAre(">hit", "last"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TimelineTest, ARestartFromACallbackDropsTheRestOfTheOldRange) {
    timeline.setFrameEventCallback([this](std::string_view event) {
        heard.emplace_back(event);
        if (event == "hit") timeline.play(8, 12, false);
    });
    timeline.play(false);
    // Neither "spark" of the old range nor "end" of the new one is heard: the time left in the
    // step is dropped with the old range.
    EXPECT_THAT(step(50), ElementsAre("start", "hit"));
    timeline.setLastFrameCallback([this] { timeline.play(0, 3, true); });
    EXPECT_THAT(step(50), ElementsAre("end"));
    EXPECT_THAT(step(1), ElementsAre("start"));
}

TEST_F(TimelineTest, ACallbackMayRemoveTheLayoutWhichThenWaitsOrGoes) {
    // A bare pointer, because a shared one held by the layout's own callback would keep the layout
    // alive for good.
    timeline.setFrameEventCallback([this, node = layout.get()](std::string_view event) {
        heard.emplace_back(event);
        node->removeFromParent();
    });
    timeline.play(true);
    EXPECT_THAT(step(50), ElementsAre("start"));

    const std::weak_ptr<Layout> weak = layout;
    // The scene now has the one lasting reference. Once the callback removes the node, timeline
    // and dot refer to nothing, so from here on the test reads just heard and weak.
    scene().addChild(std::exchange(layout, nullptr));
    wait(1s);
    // It goes on after "start", where it stopped. Both events of frame 6 are heard, though the
    // first of them already takes the layout out.
    EXPECT_THAT(heard, ElementsAre("hit", "spark"));
    EXPECT_TRUE(weak.expired());
}

}  // namespace
