// The battle waits for the events of its movies: one that is missing would stop it for good.

#include <set>

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "features/battle/config/BattleConfig.h"
#include "features/battle/config/BuffEffectConfig.h"
#include "foundation/util/descendants.h"
#include "tests/support/EngineTest.h"

namespace battle {
namespace {

using engine::Layout;
using engine::Timeline;

class Movies : public EngineTest {
protected:
    /// The events of a range, joined by blanks. An "end" before its last frame is "early-end".
    static std::string eventsOf(Layout& movie, int from, int to) {
        Timeline& timeline = movie.getTimeline();
        std::vector<std::string> events;
        timeline.setFrameEventCallback([&](std::string_view event) {
            const bool early = event == "end" && timeline.getCurrentFrame() != to;
            events.emplace_back(early ? "early-end" : event);
        });
        timeline.play(from, to, false);
        while (timeline.isPlaying()) timeline.advance(1s);
        // The callback refers to locals of this call, so it is taken off the timeline before they
        // go.
        timeline.setFrameEventCallback({});
        return fmt::to_string(fmt::join(events, " "));
    }

    static Layout& load(std::string_view folder, std::string_view name) {
        // For battle_heal in battle_effect the path is
        // battle/battle_effect/battle_heal/battle_heal.csb. The scene keeps the movie alive once
        // the local pointer is gone, which is what makes the returned reference usable.
        const auto movie = Layout::require(fmt::format("battle/{0}/{1}/{1}.csb", folder, name));
        scene().addChild(movie);
        return *movie;
    }

    // This is an index counted from 0, so a movie has one frame more than this.
    static int lastFrame(Layout& movie) { return movie.getTimeline().getDuration(); }
};

TEST_F(Movies, EveryRangeOfAnEffectHasItsEvents) {
    struct Effect {
        std::string_view name;
        std::string_view events = "end";
        int ranges = 1;
        /// Frames in a range; 0 where the whole timeline is played.
        int length = 0;
    };
    constexpr std::string_view SHAKE = "action1 action2 action3 end";
    const Effect effects[] = {
        {"avatar_close_attack", "action2 action3 action4 action5 end"},
        {"avatar_remote_attack", "end", 6, 25},
        {"avatar_remote_attack_front", "end", 6, 25},
        {"remote_attacked_effect", "effect end", 6, 14},
        {"avatar_use_magic", "up1 up2 up3 up4 down1 down2 down3 end"},
        {"avatar_uniqueskill_effect_front", "big1 big2 end"},
        {"avatar_uniqueskill_effect_back"},
        {"battle_behit", SHAKE},
        {"battle_bebighit", SHAKE},
        {"battle_behit_remote", SHAKE},
        {"battle_block", SHAKE, 2, 14},
        {"battle_miss", "end", 2, 20},
        {"battle_counter", "end", 2, 20},
        {"battle_immunity", "end", 2, 13},
        {"avatar_change_effect"},
        {"battle_magiced"},
        {"battle_heal"},
        {"battle_summon"},
    };
    for (const Effect& effect : effects) {
        Layout& movie = load("battle_effect", effect.name);
        const int length = effect.length != 0 ? effect.length : lastFrame(movie) + 1;
        // battle_block has 2 ranges of 14 frames, played as 0 to 13 and 14 to 27. An "end" that
        // comes too soon reads "early-end", and one that comes too late is missing from its range.
        for (int from = 0; from < effect.ranges * length; from += length) {
            EXPECT_EQ(eventsOf(movie, from, from + length - 1), effect.events)
                << effect.name << " from " << from;
        }
    }
}

TEST_F(Movies, BuffArtEndsWhereItsPlayExpects) {
    std::set<int> seen;
    DataTable::forEachRow("data/buffs.tsv", [&](const DataTable::Row& row) {
        const auto text = buff::getArtBuffStr(BattleConfig::getBufferDefineById(row.integer("id")));
        const buff::ArtMovie* art = text ? buff::findArtMovie(*text) : nullptr;
        // Several buffs may share one art movie; it is checked once, at the first row that leads
        // to it.
        if (!art || !seen.insert(art->id).second) return;

        SCOPED_TRACE(art->id);
        Layout& movie = load("buff", fmt::format("buff_{}", art->id));
        const bool opens = art->cls == buff::ArtClass::OnceLoop;
        // p1 splits the movie. An OnceLoop with p1 = 20 and a last frame of 59 has an opening from
        // 0 to 19, which must report its end, and a loop from 20 to 59, which must report nothing.
        // In other classes a p1 other than 0 means a loop over the whole movie, and 0 means a
        // single run, for which loopStart lies one past the last frame.
        const int loopStart = opens ? art->p1 : art->p1 != 0 ? 0 : lastFrame(movie) + 1;
        if (loopStart > 0) EXPECT_EQ(eventsOf(movie, 0, loopStart - 1), "end");
        if (art->p1 != 0) EXPECT_EQ(eventsOf(movie, loopStart, lastFrame(movie)), "");
    });
    // Rows without art are passed over in silence above, so this count shows that the movies were
    // really visited.
    EXPECT_EQ(seen.size(), 31u);
}

TEST_F(Movies, SkillMoviesEndAndLeaveTheScaleOfTheirWordsToTheCode) {
    int count = 0;
    DataTable::forEachRow("data/skills.tsv", [&](const DataTable::Row& row) {
        const auto id = row.integer("id");
        // Integer division keeps the ids from 201000 to 201999.
        if (id / 1000 != 201) return;

        SCOPED_TRACE(id);
        // Counted before the ASSERT below, which ends only this row, so a bad movie does not upset
        // the total as well.
        ++count;
        Layout& movie = load("skill", fmt::format("skill_{}", id));
        std::vector<engine::NodePtr> words;
        util::forEachDescendant(movie, [&](engine::Node& node) {
            if (node.getName() == "wenzi") words = node.getChildren();
        });
        ASSERT_EQ(words.size(), 1u);
        EXPECT_EQ(words[0]->getScale().x, 1);
        // A timeline with keys for this scale would overwrite the -1 during the run, and the last
        // check would see it.
        words[0]->setScaleX(-1);
        EXPECT_EQ(eventsOf(movie, 0, lastFrame(movie)), "end");
        EXPECT_EQ(words[0]->getScale().x, -1);
    });
    EXPECT_EQ(count, 56);
}

}  // namespace
}  // namespace battle
