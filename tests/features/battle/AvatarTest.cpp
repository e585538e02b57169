/*
 * Plays the battle avatar's attacks, hits, buffs and summons on small generated movies, then
 * checks the battle cache that lends such movies out. The fixture writes the layouts into the
 * writable directory, which is searched before the real resources, and gives its avatars one
 * shared cache and one layer above them. Completions and avatar events add their names to a common
 * list, so a test can check the order in which they came as well as their number. The cache tests
 * count what is loaded and made, and dispose a cache at different stages of its loading.
 */
#include <sstream>

#include <fmt/format.h>

#include "engine/Scheduler.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/text/Label.h"
#include "features/battle/SkillService.h"
#include "features/battle/avatar/BattleAvatar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogRecorder.h"

using namespace battle;
using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

namespace {

// Where addAvatar puts an avatar and where expectAtRest wants it back.
constexpr Vec2 HOME{300, 200};
// A race whose card has god frames, number 23, and the job badge 7.
constexpr int FIRE_GOD_HERO = 1609;

/// Avatars over plain movies of its own, so that no test depends on how the real ones are drawn.
class AvatarTest : public EngineTest {
protected:
    AvatarTest() {
        Files& files = Files::getInstance();
        // The writable directory comes first, so a file written there hides the real one of the
        // same path. Tests use this to replace data tables and to damage a movie.
        files.setSearchPaths({writable(), files.getBundlePath(), "res"});
        for (const char* name : {"battle_behit", "battle_bebighit", "battle_behit_remote"}) {
            writeMovie(effectMoviePath(name), 1, 12, {"action1", "action2", "action3"});
        }
        for (const char* name : {"battle_heal", "battle_summon", "avatar_change_effect"}) {
            writeMovie(effectMoviePath(name), 1, 12);
        }
        // A movie of several ranges holds one variant after another: here the second starts at
        // frame 14, which is why a test can tell the variant from the current frame.
        writeMovie(effectMoviePath("battle_block"), 2, 14, {"action1", "action2", "action3"});
        writeMovie(effectMoviePath("battle_miss"), 2, 20);
        writeMovie(effectMoviePath("battle_immunity"), 2, 13);
        // Six ranges of 14 frames, and below six of 25, start at multiples of 14 and 25.
        writeMovie(effectMoviePath("remote_attacked_effect"), 6, 14, {"effect"});
        writeMovie(effectMoviePath("avatar_remote_attack"), 6, 25);
        writeMovie(effectMoviePath("avatar_remote_attack_front"), 6, 25);
        writeMovie(effectMoviePath("avatar_close_attack"), 1, 12, {"action2"});
        writeMovie(effectMoviePath("avatar_use_magic"), 1, 12, {"up2", "up4", "down3"});
        for (const int art : {5, 8, 14}) writeMovie(buffMoviePath(art), 2, 6);
        scene().addChild(above);
    }

    // A failed ASSERT leaves this helper alone, not the test that called it; the failure is still
    // recorded.
    void write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(createDirectory((writable() / path).parent_path()));
        ASSERT_TRUE(writeFile(writable() / path, text));
    }

    /// Each range has the events on every second frame, and "end" on its last.
    void writeMovie(const std::string& path, int ranges, int frames,
                    const std::vector<std::string>& events = {}) {
        // The node at x = 25 and the word in it are what the mirroring test looks at.
        std::string body = R"(<node name="wenzi" x="25"><node name="word"/></node>)";
        // With two ranges of 14 frames and three events, the events fall on 2, 4, 6 and 16, 18,
        // 20, "end" on 13 and 27, and the duration is 27, the last frame.
        for (int start = 0; start < ranges * frames; start += frames) {
            int at = start;
            for (const std::string& event : events) {
                body += fmt::format(R"(<event frame="{}" name="{}"/>)", at += 2, event);
            }
            body += fmt::format(R"(<event frame="{}" name="end"/>)", start + frames - 1);
        }
        write(path, fmt::format(R"(<layout duration="{}">{}</layout>)", ranges * frames - 1, body));
    }

    // With no health the avatar starts out dead. Its two events are noted from the start, so they
    // appear in the heard list between a test's own completions.
    BattleAvatar& addAvatar(bool needFlip = false, Amount hp = 100) {
        FighterInfo info;
        info.setRaceId(FIRE_GOD_HERO);
        info.setCurHp(hp);
        auto& avatar = scene().add<BattleAvatar>(info, AvatarStage{cache, above}, needFlip);
        avatar.setPosition(HOME);
        for (const auto& name :
             {BattleEffectEvent::ATTACK_EFFECT_START, BattleEffectEvent::ATTACKED_SHOW_BUBBLE}) {
            avatar.dispatcher().addEventListener(name, note(std::string(name.text))).detach();
        }
        return avatar;
    }

    // The text is captured by value, as the callback runs long after the caller's string is gone.
    std::function<void()> note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }

    /// "NAME@FRAME" of each movie on the layer.
    static std::vector<std::string> moviesOn(const Node& layer) {
        std::vector<std::string> movies;
        for (const NodePtr& node : layer.getChildren()) {
            // The cast to a reference throws if something other than a movie is on the layer.
            movies.push_back(
                fmt::format("{}@{}", Path(node->getSource()).stem().string(),
                            dynamic_cast<Layout&>(*node).getTimeline().getCurrentFrame()));
        }
        return movies;
    }

    /// The frames' names in the row of a number or of buff words.
    static std::vector<std::string> picturesOf(const Node& holder) {
        std::vector<std::string> names;
        // The row of pictures is the holder's last child, so the holder must not be empty.
        for (const NodePtr& picture : holder.getChildren().back()->getChildren()) {
            names.push_back(picture->getName());
        }
        return names;
    }

    static std::vector<float> heightsOn(const Node& layer) {
        std::vector<float> heights;
        for (const NodePtr& node : layer.getChildren()) {
            // Rounded, because the heights are read while the nodes are still moving.
            heights.push_back(std::round(node->getPosition().y));
        }
        return heights;
    }

    // Compares the frames themselves, so the name must be one that the frame cache knows.
    static bool shows(const Node& card, std::string_view part, std::string_view frameName) {
        return card.child<Sprite>(part).getSpriteFrame() ==
               SpriteFrameCache::getInstance().getSpriteFrame(frameName);
    }

    static void expectAtRest(const BattleAvatar& avatar) {
        // The moves there and back may leave a tiny rounding error in x, so x alone has a
        // tolerance.
        EXPECT_NEAR(avatar.getPosition().x, HOME.x, 0.01);
        EXPECT_EQ(avatar.getPosition().y, HOME.y);
        EXPECT_EQ(avatar.getRotation(), 0);
        EXPECT_EQ(avatar.getScale(), Vec2(1, 1));
        for (const char* layer : {"effectBack", "clone", "effectFront"}) {
            EXPECT_THAT(avatar.child(layer).getChildren(), IsEmpty()) << layer;
        }
    }

    LogRecorder log;
    // Shared with the avatars, so a test can borrow from it and see whether a movie was given
    // back.
    std::shared_ptr<BattleCache> cache = std::make_shared<BattleCache>();
    // The layer over the avatars; the block and miss movies play here instead of on the avatar.
    NodePtr above = create<Node>();
    // What note has recorded, oldest first; a test that needs a fresh start clears it.
    std::vector<std::string> heard;
};

TEST_F(AvatarTest, ACardShowsItsGodFramesOnlyWhileAlive) {
    const auto card = create<BattleAvatarCard>(FIRE_GOD_HERO);
    // A grey card falls back to the plain back and the grey badge; the numbered god frames return
    // with revertSprite.
    card->setSpriteGray();
    EXPECT_TRUE(shows(*card, "back", "avatar_back.png"));
    EXPECT_TRUE(shows(*card, "job", "avatar_job_7_gray.png"));
    card->revertSprite();
    EXPECT_TRUE(shows(*card, "back", "avatar_back_23.png"));
    EXPECT_TRUE(shows(*card, "front", "avatar_front_23.png"));
    EXPECT_TRUE(shows(*card, "job", "avatar_job_7.png"));
}

TEST_F(AvatarTest, AJobWithoutAPlaceHasNoBadge) {
    std::string pets = *Files::getInstance().readResource("data/pets.tsv");
    const std::string firstPet = "\n1\t火苗蜥\t4\t";
    // Replaces the one character after the pet's third column with "13", a job that has no place
    // for its badge. The changed table goes to the writable directory, so the real one is
    // untouched.
    write("data/pets.tsv", pets.replace(pets.find(firstPet) + firstPet.size(), 1, "13"));
    const auto card = create<BattleAvatarCard>(1);
    card->setSpriteGray();
    EXPECT_EQ(card->getChildByName("job"), nullptr);
}

TEST_F(AvatarTest, SkillBadgesGoByKindAndMayBeAbsent) {
    const SkillService& skills = SkillService::getInstance();
    EXPECT_EQ(skills.getBaseSkillSprite(110103)->getSource(), "skill/mogong.csb");
    // An unknown skill still gets a badge with a stock name. That differs from 200001, which is
    // known to be of neither kind and gets none.
    const NodePtr unknown = skills.getBaseSkillSprite(7);
    EXPECT_EQ(unknown->getSource(), "skill/wugong.csb");
    EXPECT_EQ(unknown->child<Label>("skill/name").getString(), "新技能");
    EXPECT_EQ(skills.getBaseSkillSprite(200001), nullptr) << "neither physical nor magic";
    // Zero and no value are two cases: zero gives no sprite, an absent id gives one.
    EXPECT_EQ(skills.getHeroSkillSprite(0), nullptr);
    EXPECT_NE(skills.getHeroSkillSprite(std::nullopt), nullptr);
    EXPECT_TRUE(skills.isSummoner(1393) && skills.isSummoner(101573));
    EXPECT_FALSE(skills.isSummoner(1396));
}

TEST_F(AvatarTest, TheTeamsFaceEachOtherAndTheDeadEnterGrey) {
    const BattleAvatar& left = addAvatar();
    const BattleAvatar& right = addAvatar(true, 0);
    // The unflipped avatar has its picture mirrored and the flipped one its effects, so a scale of
    // -1 does not by itself tell the side.
    EXPECT_EQ(left.child("avatar").getScale().x, -1);
    EXPECT_EQ(right.child("effectFront").getScale().x, -1);
    // Front and back follow the way the avatar faces: the left one's front and the right one's
    // back are both at x = 63.5.
    EXPECT_EQ(left.getAvatarPos(AvatarPosTypes::BOTTOM_FRONT), Vec2(63.5, 0));
    EXPECT_EQ(right.getAvatarPos(AvatarPosTypes::TOP_BACK), Vec2(63.5, 150));
    EXPECT_FALSE(left.isFadedOut());
    EXPECT_TRUE(right.isFadedOut());
}

TEST_F(AvatarTest, ANumberTakesItsColourAndMarkFromTheBlow) {
    struct Case {
        Amount value;
        double coefficient;
        bool critical;
        int buff;
        std::vector<std::string> pictures;
    };
    const auto glyph = [](const char* colour, int n) {
        return fmt::format("battle_blood_{}_{}.png", colour, n);
    };
    // Picture 11 leads a loss, 10 a gain, and 12 comes first on a critical blow; zero has no sign.
    // For a loss the coefficient picks the colour: gray below 1, yellow at 1, red above. A gain is
    // green even at 1.3. Buff 41 puts its own picture in front, in another variant for a gain.
    const std::vector<Case> cases{
        {-7, 0.8, false, NO_ID, {glyph("gray", 11), glyph("gray", 7)}},
        {-7, 1.2, true, NO_ID, {glyph("red", 12), glyph("red", 11), glyph("red", 7)}},
        {0, 1, false, 4, {glyph("yellow", 0)}},
        {-7,
         1,
         false,
         41,
         {"battle_buff_harm_sour_18.png", glyph("yellow", 11), glyph("yellow", 7)}},
        {7,
         1.3,
         false,
         41,
         {"battle_buff_harm_sour_18_2.png", glyph("green", 10), glyph("green", 7)}},
    };
    BattleAvatar& avatar = addAvatar();
    for (const Case& each : cases) {
        // No time passes between the cases, so the newest bubble is the layer's last child.
        avatar.showBubble(each.value, each.coefficient, each.critical, each.buff);
        EXPECT_EQ(picturesOf(*avatar.child("bubble").getChildren().back()), each.pictures);
    }
}

TEST_F(AvatarTest, NumbersThatOverlapInTimeClimbHigher) {
    BattleAvatar& avatar = addAvatar();
    const Node& bubbles = avatar.child("bubble");
    avatar.showPowerBubble(5, 50);  // A buff that hides its power.
    avatar.showBubble(-1);
    avatar.showPowerBubble(5, NO_ID);
    avatar.showBubble(-1);
    wait(0.3s);
    // Four calls leave three bubbles, as the first shows nothing. The second plain number stands
    // 100 above the first, 290 against 190, while the power bubble keeps to its own height of 160.
    EXPECT_THAT(heightsOn(bubbles), ElementsAre(190, 160, 290));
    EXPECT_EQ(picturesOf(*bubbles.getChildren()[1]).front(), "battle_buff_harm_sour_0.png");
    wait(0.15s);
    // At 0.45 s the earlier numbers no longer count, so this one starts low again. Read at the
    // same age of 0.3 s, it is back at 190.
    avatar.showBubble(-1);
    wait(0.3s);
    EXPECT_THAT(heightsOn(bubbles), ElementsAre(190));
}

TEST_F(AvatarTest, EachReactionPlaysItsMoviesAndEndsAtRest) {
    struct Case {
        bool needFlip;
        bool miss, immunity, critical;
        std::optional<bool> block;
        std::vector<std::string> onAvatar, overAll;
        bool moves;
    };
    // A miss outranks immunity, and immunity outranks a block. The body moves on a miss, and on a
    // plain hit whose block is false; a block that is true or absent keeps it in place. The frame
    // shows the range chosen for the side: a miss starts at 20 for the flipped avatar, immunity at
    // 13 for the unflipped one.
    const std::vector<Case> cases{
        {false, false, false, false, false, {"battle_behit@0"}, {}, true},
        {false, false, false, true, std::nullopt, {"battle_bebighit@0"}, {}, false},
        {true, false, false, false, true, {"battle_behit@0"}, {"battle_block@14"}, false},
        {false, true, true, false, false, {}, {"battle_miss@0"}, true},
        {true, true, false, false, false, {}, {"battle_miss@20"}, true},
        {false, false, true, false, true, {"battle_immunity@13"}, {}, false},
        {true, false, true, false, false, {"battle_immunity@0"}, {}, false},
    };
    for (const Case& each : cases) {
        BattleAvatar& avatar = addAvatar(each.needFlip);
        SkillResult result;
        result.miss = each.miss;
        result.immunity = each.immunity;
        result.critical = each.critical;
        result.block = each.block;
        avatar.attackedEffectAction({}, true, result, note("end"));
        // Read before time moves on, so the frame is still the first of the chosen range.
        EXPECT_EQ(moviesOn(avatar.effectFrontLayer()), each.onAvatar);
        EXPECT_EQ(moviesOn(*above), each.overAll);
        wait(0.12s);
        // After 0.12 s a move is under way, so the position differs from HOME just for the
        // reactions that move.
        EXPECT_EQ(avatar.getPosition() != HOME, each.moves);
        EXPECT_THAT(heard, ElementsAre("attacked_show_bubble"));
        wait(1s);
        // The exchange empties the list for the next case, which adds a new avatar to the same
        // scene.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("attacked_show_bubble", "end"));
        expectAtRest(avatar);
    }
}

TEST_F(AvatarTest, OverlappingDodgesLeaveNoClone) {
    BattleAvatar& avatar = addAvatar();
    SkillResult miss;
    miss.miss = true;
    avatar.attackedEffectAction({}, true, miss, nullptr);
    wait(0.1s);
    // The second dodge starts while the first has the avatar out of place. Both clones must go,
    // and the avatar must return to HOME rather than to the spot where the second dodge found it.
    avatar.attackedEffectAction({}, true, miss, nullptr);
    EXPECT_THAT(avatar.child("clone").getChildren(), SizeIs(2));
    wait(1s);
    expectAtRest(avatar);
}

TEST_F(AvatarTest, ARemoteAttackTakesTheFramesOfItsFirstGodType) {
    BattleAvatar& attacker = addAvatar();
    BattleAvatar& target = addAvatar(true);
    const IdList types{3, 22, 21};
    attacker.remoteAttackAction(types, note("cast"));
    // Frame 50 starts the third range of 25, and 28 below the third range of 14, so attacker and
    // target choose the same range from the one list.
    EXPECT_THAT(moviesOn(attacker.effectBackLayer()), ElementsAre("avatar_remote_attack@50"));
    wait(0.35s);

    SkillResult critical;
    critical.critical = true;
    target.attackedEffectAction(types, false, critical, note("hit"));
    EXPECT_THAT(moviesOn(target.effectFrontLayer()), ElementsAre("remote_attacked_effect@28"));
    EXPECT_THAT(heard, ElementsAre("attack_effect_start"));
    wait(0.2s);
    // The hit's own movie joins later, once the arriving effect has begun.
    EXPECT_THAT(moviesOn(target.effectFrontLayer()), Contains(StartsWith("battle_behit_remote@")));
    wait(1s);
    // The target finishes its hit before the attacker's longer movie completes the cast.
    EXPECT_THAT(heard, ElementsAre("attack_effect_start", "attacked_show_bubble", "hit", "cast"));
    expectAtRest(attacker);
}

TEST_F(AvatarTest, AStrikeHoldsItsLastPoseUntilTheJumpBack) {
    BattleAvatar& avatar = addAvatar();
    avatar.jumpTo({800, 400}, [&] { avatar.closeAttack(note("struck")); });
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("attack_effect_start", "struck"));
    // The strike is over and its completion called, but the small offset of the last pose remains
    // until BackTo is run.
    EXPECT_EQ(avatar.getPosition(), Vec2(800, 400) + Vec2(7.45, -5.8));
    avatar.BackTo(HOME, [&] { avatar.useMagic(note("cast")); });
    wait(1s);
    // The list was not cleared, so the two wildcards stand for the notes of the strike.
    EXPECT_THAT(heard, ElementsAre(_, _, "attack_effect_start", "cast"));
    expectAtRest(avatar);
}

TEST_F(AvatarTest, ACompletionMayBorrowTheMovieThatJustEnded) {
    BattleAvatar& avatar = addAvatar();
    // The movie has to be back in the cache before the completion runs, or the second effect could
    // not get the same node.
    avatar.healEffect([&] { avatar.healEffect(note("second")); });
    const NodePtr movie = avatar.effectFrontLayer().getChildren().front();
    wait(0.6s);
    EXPECT_THAT(avatar.effectFrontLayer().getChildren(), ElementsAre(movie));
    // The second run is still playing; its completion comes later, and once.
    EXPECT_THAT(heard, Not(Contains("second")));
    wait(0.6s);
    EXPECT_THAT(heard, Contains("second").Times(1));
}

TEST_F(AvatarTest, AReplacedAvatarSettlesAllThatIsAwaitedOnce) {
    BattleAvatar& avatar = addAvatar(true);
    // The avatar is disposed when the change movie ends, while the effects started below are still
    // running.
    avatar.changeAvatarEffectAction([&] { avatar.dispose(); });
    wait(0.4s);
    avatar.summonAppear(note("summon"));
    avatar.addBuff(8, note("buff"));
    avatar.remoteAttackAction({}, [&] { avatar.healEffect(note("too late")); });
    // Index 0 is the change movie. Holding the nodes here lets their addresses be compared after
    // the avatar has let them go.
    const auto summon = avatar.effectFrontLayer().getChildren()[1];
    const auto art = avatar.buffLayer().getChildren().front();
    heard.clear();
    wait(2s);
    // Disposal calls the waiting completions and sends the attack's events at once. The heal asked
    // for from within it plays nothing, but its completion is called too, so a waiting battle can
    // go on.
    EXPECT_THAT(heard, ElementsAre("summon", "buff", "attack_effect_start", "attacked_show_bubble",
                                   "too late"));
    // A short lease gets the same node again, which shows that disposal returned it to the cache.
    EXPECT_EQ(&MovieLease(*cache, effectMoviePath("battle_summon")).node(), summon.get());
    EXPECT_EQ(&MovieLease(*cache, buffMoviePath(8)).node(), art.get());
}

TEST_F(AvatarTest, AMissingMovieDoesNotHoldUpTheBattle) {
    // Hides the real layout with text that cannot be read as one. The attack still sends its event
    // and completes, at the cost of one logged error.
    write(effectMoviePath("avatar_use_magic"), "damaged");
    addAvatar().useMagic(note("end"));
    wait(0.1s);
    EXPECT_THAT(heard, ElementsAre("attack_effect_start", "end"));
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(AvatarTest, ASummonedFighterStaysHiddenUntilItsMovieEnds) {
    BattleAvatar& avatar = addAvatar();
    avatar.summonDisappear();
    avatar.summonAppear();
    // The picture alone is hidden, not the whole avatar, as the summoning movie plays on a layer
    // of the same avatar.
    EXPECT_FALSE(avatar.child("avatar").isVisible());
    EXPECT_TRUE(avatar.effectFrontLayer().isVisible());
    wait(1s);
    EXPECT_TRUE(avatar.child("avatar").isVisible());
}

TEST_F(AvatarTest, BuffWordsStackAndCompleteAtOnce) {
    BattleAvatar& avatar = addAvatar();
    for (const int buff : {15, 31, 5, 999}) avatar.addBuff(buff, note("shown"));
    // Before time has moved, the four completions have been called, even for 999.
    EXPECT_THAT(heard, SizeIs(4));
    wait(0.42s);
    // Two of the buffs have words, in rows 50 points apart; the first row joins two words, each
    // with its sign.
    EXPECT_THAT(heightsOn(avatar.buffWordsLayer()), ElementsAre(180, 230));
    EXPECT_THAT(picturesOf(*avatar.buffWordsLayer().getChildren().front()),
                ElementsAre("buffword_9.png", "buffwordsign_2.png", "buffword_10.png",
                            "buffwordsign_2.png"));
    wait(0.4s);
    EXPECT_THAT(avatar.buffWordsLayer().getChildren(), IsEmpty());
    EXPECT_THAT(avatar.buffLayer().getChildren(), IsEmpty()) << "an art that plays once";
}

TEST_F(AvatarTest, BuffArtLoopsAfterItsOpeningUntilTheOldestIsRemoved) {
    BattleAvatar& avatar = addAvatar();
    avatar.addBuff(8, note("shown"));
    wait(0.25s);
    // The art has two ranges of 6 frames: 0 to 5 open it and 6 to 11 repeat. The completion waits
    // for the opening, which is still playing here.
    EXPECT_THAT(heard, IsEmpty());
    avatar.addBuff(8);
    const auto newer = std::static_pointer_cast<Layout>(avatar.buffLayer().getChildren().back());
    wait(2s);
    EXPECT_THAT(heard, ElementsAre("shown"));
    EXPECT_TRUE(newer->getTimeline().isPlaying());
    EXPECT_GE(newer->getTimeline().getCurrentFrame(), 6);
    // Two arts of the same buff are shown; one call takes away one of them, the older.
    avatar.removeBuff(8);
    EXPECT_THAT(avatar.buffLayer().getChildren(), ElementsAre(newer));
}

TEST_F(AvatarTest, AnArtTextThatIsNoKeyShowsNothingAndStillCompletes) {
    // Written before the avatar exists, in place of the real table. Neither text can be used as an
    // art's key, so no movie is shown, but both completions must still come.
    write("data/buffs.tsv", "id\teff\tsour\n1\t晕眩，中毒\t\n2\t重度中毒\t\n");
    BattleAvatar& avatar = addAvatar();
    for (const int buff : {1, 2}) avatar.addBuff(buff, note("shown"));
    EXPECT_THAT(avatar.buffLayer().getChildren(), IsEmpty());
    wait(0.4s);
    EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(AvatarTest, AMirroredMovieGoesBackAsItCame) {
    BattleAvatar& right = addAvatar(true);
    right.addBuff(41);
    const NodePtr art = right.buffLayer().getChildren().front();
    EXPECT_EQ(art->getScale().x, -1);
    EXPECT_EQ(art->child("wenzi").getPosition().x, -25);
    // Gives the movie back to the cache, so the lease below borrows the same node: buff 41 uses
    // art 14. The inner block ends that lease before the checks.
    right.removeBuff(41);
    {
        MovieLease lease(*cache, buffMoviePath(14));
        lease.show(*above, {1280, 720});
        lease.keepWordsReadable();
        EXPECT_EQ(art->child("wenzi/word").getScale().x, -1);
    }
    // A returned movie has no parent and has its position, scale and words as they were loaded, or
    // the next borrower would show it mirrored.
    EXPECT_EQ(art->getParent(), nullptr);
    EXPECT_EQ(art->getPosition(), Vec2(0, 0));
    EXPECT_EQ(art->getScale().x, 1);
    EXPECT_EQ(art->child("wenzi").getPosition().x, 25);
    EXPECT_EQ(art->child("wenzi/word").getScale().x, 1);
}

// Blocks until the pictures are decoded, then polls to deliver them. It asks again each time,
// because what poll runs may start more decoding.
void decodePictures() {
    auto& textures = TextureCache::getInstance();
    while (textures.isDecoding()) {
        textures.waitForDecoding();
        Director::getInstance().poll();
    }
}

/// The pool is filled a few movies in each frame.
void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Scheduler::getInstance().update();
}

// Pictures first, frames second: the movies are made over several frames once the pictures are in,
// and 20 frames are enough for these tests.
void finishLoading() {
    decodePictures();
    runFrames(20);
}

// Takes the word after the prefix, up to the next blank or the line's end, and skips lines without
// the prefix. "BattleMovieCache add a.csb" gives "a.csb".
std::vector<std::string> linesAfter(const std::string& prefix,
                                    const std::vector<std::string>& lines) {
    std::vector<std::string> rest;
    for (const std::string& line : lines) {
        const auto at = line.find(prefix);
        if (at == line.npos) continue;
        const std::string tail = line.substr(at + prefix.size());
        rest.push_back(tail.substr(0, tail.find(' ')));
    }
    return rest;
}

std::vector<std::string> printedLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST_F(AvatarTest, TheCacheListsEachPictureAsOftenAsNamedAndMakesOneMovieOfEachLayout) {
    // Started before initCache and read after dispose, as the lines of both making and removing
    // movies are wanted.
    internal::CaptureStdout();
    cache->initCache({8, 8}, {201351, 100001, 201351}, {}, note("loaded"));
    finishLoading();
    EXPECT_THAT(heard, ElementsAre("loaded"));
    const auto loaded = linesAfter("loadImage  ", log.takeLines());
    cache->dispose();
    const auto printed = printedLines(internal::GetCapturedStdout());
    takeErrors();  // The test has only some of the movies.

    // The five fixed pictures, two buffs, 29 effects and two skills of two sheets each.
    ASSERT_THAT(loaded, SizeIs(40));
    EXPECT_THAT(
        std::vector(loaded.begin(), loaded.begin() + 5),
        ElementsAre("battle/battleui.png", "battle/battlecard.png", "battle/fightui/fightui.png",
                    "battle/result/battleresult.png", "battle/battle_bg/default.png"));
    // Buff 8 was named twice and its picture is listed twice, unlike its movie, which is made
    // once.
    EXPECT_THAT(std::vector(loaded.begin() + 5, loaded.begin() + 7),
                Each("battle/buff/buff_8/buff_8.png"));
    // The last two effects repeat sheets that are already among the fixed five. The skill named
    // twice lists its two sheets twice, and 100001 adds none.
    EXPECT_THAT(std::vector(loaded.begin() + 34, loaded.end()),
                ElementsAre("battle/fightui/fightui.png", "battle/result/battleresult.png",
                            "battle/skill/skill_201351/skill_201351_1.png",
                            "battle/skill/skill_201351/skill_201351_2.png",
                            "battle/skill/skill_201351/skill_201351_1.png",
                            "battle/skill/skill_201351/skill_201351_2.png"));

    EXPECT_THAT(std::vector(printed.begin(), printed.begin() + 2), Each("initBuffPngs  8"));
    const auto made = linesAfter("BattleMovieCache add ", printed);
    // 23 movies that do not depend on the arguments, then one for buff 8 and one for the skill.
    ASSERT_THAT(made, SizeIs(23 + 2));
    EXPECT_EQ(made[0], effectMoviePath("avatar_remote_attack"));
    EXPECT_EQ(made[11], effectMoviePath("battle_behit_remote"));
    EXPECT_THAT(
        std::vector(made.begin() + 12, made.begin() + 18),
        ElementsAre("battle/fightui/fightui_mid.csb", "battle/fightui/fightui_left.csb",
                    "battle/fightui/fightui_right.csb", "battle/result/battlewin.csb",
                    "battle/result/battlelose.csb", effectMoviePath("avatar_change_effect")));
    EXPECT_EQ(made[22], effectMoviePath("battle_counter"));
    EXPECT_THAT(std::vector(made.begin() + 23, made.end()),
                ElementsAre(buffMoviePath(8), "battle/skill/skill_201351/skill_201351.csb"));
    // What was made is removed on disposal, in no promised order.
    EXPECT_THAT(linesAfter("BattleMovieCache remove ", printed), UnorderedElementsAreArray(made));
}

TEST_F(AvatarTest, TheCacheLoadsABattlesPicturesAndReleasesThemEvenInMidLoad) {
    auto& textures = TextureCache::getInstance();
    const std::string picture = "pet/peticon/pet_1.png";
    cache->initCache({8}, {100001, 201351, 201351}, {83}, note("loaded"));
    finishLoading();
    EXPECT_THAT(heard, ElementsAre("loaded"));
    EXPECT_NE(textures.getTextureForKey(picture), nullptr);
    cache->dispose();
    EXPECT_EQ(textures.getTextureForKey(picture), nullptr);
    EXPECT_FALSE(SpriteFrameCache::getInstance().isSheetLoaded("battle/battleui.plist"));

    BattleCache interrupted;
    interrupted.initCache({}, {}, {1}, note("too late"));
    // Disposed before its pictures are delivered, so the completion must stay silent even though
    // the loading is then played out.
    interrupted.dispose();
    finishLoading();
    BattleCache halfFilled;
    halfFilled.initCache({8}, {100001}, {1}, note("too late"));
    decodePictures();
    // One frame after decoding, the pool is filled in part. Disposing now must also stop the
    // filling, or one of the 20 frames below would call the completion.
    runFrames(1);
    EXPECT_THAT(heard, SizeIs(1));
    halfFilled.dispose();
    runFrames(20);
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_EQ(textures.getTextureForKey(picture), nullptr);
    takeErrors();  // That all a battle's files exist is for the journeys to show.
}

TEST_F(AvatarTest, ACacheDisposedInMidLoadLeavesTheNextBattlesPictures) {
    auto& textures = TextureCache::getInstance();
    const std::string picture = "battle/battleui.png";  // The first of every battle's list.
    BattleCache first;
    first.initCache({}, {}, {1}, note("first"));
    // Its pictures are still on their way when the next cache asks for the same one. Releasing
    // them must spare what the next cache uses, while the pet picture, wanted by the first alone,
    // goes.
    first.dispose();

    BattleCache next;
    next.initCache({}, {}, {}, note("next"));
    finishLoading();
    EXPECT_THAT(heard, ElementsAre("next"));
    EXPECT_NE(textures.getTextureForKey(picture), nullptr);
    EXPECT_EQ(textures.getTextureForKey("pet/peticon/pet_1.png"), nullptr);
    next.dispose();
    takeErrors();
}

TEST_F(AvatarTest, ACacheDisposedAndDestroyedInMidLoadReleasesWhatComesAfter) {
    // The player is put out while a battle loads: the battle disposes its cache and lets it go.
    auto& textures = TextureCache::getInstance();
    auto loading = std::make_unique<BattleCache>();
    loading->initCache({}, {}, {1}, note("too late"));
    loading->dispose();
    // Destroys the cache with decoding unfinished, so the late pictures must be released without
    // its help and without calling the completion.
    loading.reset();
    finishLoading();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(textures.getTextureForKey("battle/battleui.png"), nullptr);
    EXPECT_EQ(textures.getTextureForKey("pet/peticon/pet_1.png"), nullptr);
    takeErrors();
}

}  // namespace
