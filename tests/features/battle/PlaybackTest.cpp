// Whole battles, from a record to their end.
#include <set>

#include "connection/message/helper.h"
#include "connection/session.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/text/Label.h"
#include "features/battle/BattleManager.h"
#include "features/battle/entity/BattleContainer.h"
#include "features/battle/entity/BattleLoading.h"
#include "foundation/dialog/modal.h"
#include "foundation/music/MusicManager.h"
#include "foundation/util/descendants.h"
#include "standin/battle/RecordWriter.h"
#include "standin/battle/ScriptedRecords.h"
#include "standin/battle/WildTeams.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogRecorder.h"
#include "tools/drive/BattleAudit.h"

namespace battle {
namespace {

using namespace standin::record;
using enum Phase;
using engine::Director;
using nxq::Value;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* USER = "旅者";
constexpr int HEAL = 120001;
constexpr int SUMMON = 240001;
constexpr int FIRE = 4;

constexpr std::string_view BATTLE_MUSIC = "res/music/battle.mp3";

std::string_view music() {
    return engine::Audio::getInstance().getCurrentMusic();
}

/// The user's fighters 1 and 2 against the rival's; each 2 is yet to be summoned.
class Script {
public:
    Script& add(const Round& round) {
        _unit.add(round);
        return *this;
    }

    // Call it once: each call adds the same unit to the writer again.
    Value finish() {
        _writer.add(_unit);
        return _writer.finish(0);
    }

private:
    static standin::LineUp team(std::string name) {
        auto familiar = standin::wildCombatant(2, 2, FIRE, 60);
        familiar.summonerPosition = 1;
        return {.name = std::move(name),
                .pets = {standin::wildCombatant(1, 3, FIRE, 60), familiar}};
    }

    // Members are initialised in the order of their declaration: the writer must exist before it
    // enlists the teams, and the teams before the references below are bound to their fighters.
    // Moving the public part above this one would read vectors that do not exist yet.
    Writer _writer;
    Unit _unit{0};
    std::vector<Fighter*> _left = _writer.enlist(0, team(USER));
    std::vector<Fighter*> _right = _writer.enlist(1, team("对手"));

public:
    // These are the fighters the writer handed out, not copies, and a copied Script would still
    // refer to those of the first one.
    Fighter& hero = *_left[0];
    Fighter& familiar = *_left[1];
    Fighter& foe = *_right[0];
    const int close = hero.pet.normalSkill;
    const int remote = standin::familySkillId(standin::FamilySkill::REMOTE_MAGIC, FIRE);
};

// Drives whole battles on a simulated clock. start() hands a record to the BattleManager and hangs
// the common checks on the battle, runUntil() moves time on, and expectNothingLeft() looks at
// which of the nodes and textures seen at round starts are still alive. ends, _nodes and _textures
// gather across battles until a check takes them out.
class Playback : public EngineTest {
protected:
    Playback() { session().nickName = USER; }
    // Runs before the members are destroyed, so a battle that a failed test left behind is shut
    // down while its listeners can still reach ends and _nodes through this.
    ~Playback() override { BattleManager::getInstance().shutdown(); }

    std::shared_ptr<BattleBase> start(const Value& record, bool withPanel = false) {
        auto fight =
            BattleManager::getInstance().playBattleResult(record, {.showBattleResult = withPanel});
        if (!fight) throw std::runtime_error("the record was refused");
        fight
            ->addEventListener(BattleEvent::ON_BATTLE_DISPOSE,
                               [this](const BattleEvent& end) {
                                   // By the time of this event the battle's scene must be off the
                                   // stack, leaving one, and the music must be back at the
                                   // background track, or silent if the switch is off.
                                   EXPECT_EQ(Director::getInstance().getScenes().size(), 1U);
                                   EXPECT_EQ(music(), MusicManager::getInstance().isPlayMusic()
                                                          ? "res/music/background.mp3"
                                                          : "");
                                   ends.push_back(end.isCurUserWiner());
                               })
            .detach();
        fight->roundStarted.connect([this](const auto&) { noteWhatShows(); }).detach();
        return fight;
    }

    /// In long frames, which the timelines must cope with.
    void runUntil(const std::function<bool()>& reached) {
        // The goal is tested before the frame, so nothing moves if it is already reached. 10,000
        // frames of 130 ms are 1,300 s of battle time, after which the wait counts as a hang.
        for (int frames = 0; !reached(); ++frames) {
            if (frames > 10'000) throw std::runtime_error("the battle hangs");
            // What poll() runs may ask for more pictures, so decoding and polling take turns until
            // poll() has nothing left, and only then does the clock move. Otherwise the outcome
            // would depend on how fast pictures decode.
            do engine::TextureCache::getInstance().waitForDecoding();
            while (Director::getInstance().poll());
            engine::Clock::getInstance().advance(130ms);
            Director::getInstance().update();
        }
    }

    void runToTheEnd() {
        runUntil([] { return !BattleManager::getInstance().runningBattle(); });
        frame();
    }

    /// Gives the number of rounds that were played.
    int playAudited(const Value& record) {
        const auto fight = start(record);
        // Set up before the first frame is run, so the first round is counted too.
        const drive::BattleAudit audit(*fight, [](const auto& fault) { ADD_FAILURE() << fault; });
        runToTheEnd();
        // A list of exactly one entry shows that the battle ended once. Taking it out leaves ends
        // empty for the next seed.
        EXPECT_THAT(std::exchange(ends, {}), ElementsAre(record["win"] == 0));
        expectNothingLeft();
        return audit.roundsStarted();
    }

    void expectNothingLeft() {
        const auto theme = engine::SpriteFrameCache::getInstance().getImage("theme/pill.png");
        // The theme's picture comes from the frame cache and may outlive a battle; other textures
        // must be gone. exchange() empties the set, so the next battle is judged by what it showed
        // itself.
        for (const auto& texture : std::exchange(_textures, {})) {
            EXPECT_TRUE(texture.expired() || texture.lock() == theme.texture);
        }
        for (const auto& node : std::exchange(_nodes, {})) {
            ASSERT_TRUE(node.expired()) << node.lock()->getName();
        }
        EXPECT_TRUE(scene().getChildren().empty());
        EXPECT_EQ(modal::loadingCount(), 0);
    }

    static engine::Node* shown(std::string_view name) { return scene().seek(name); }

    LogRecorder log;
    /// Whether the user won, for each ON_BATTLE_DISPOSE.
    std::vector<bool> ends;

private:
    void noteWhatShows() {
        util::forEachDescendant(scene(), [this](engine::Node& node) {
            // These are weak references, since shared ones would keep alive the very nodes whose
            // end is to be checked. A sprite without a texture adds an empty one, which counts as
            // expired.
            _nodes.insert(node.weak_from_this());
            if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) {
                _textures.insert(sprite->getTexture());
            }
        });
    }

    // owner_less compares ownership, which stays the same when the object dies, so the order in
    // the set holds as nodes go. Two sprites with one texture make one entry.
    template <class T>
    using WeakSet = std::set<std::weak_ptr<T>, std::owner_less<>>;

    WeakSet<engine::Node> _nodes;
    WeakSet<engine::TexturePtr::element_type> _textures;
};

/// With --gtest_shuffle, each of --gtest_repeat has seeds of its own.
class Seeded : public Playback {
protected:
    static std::vector<unsigned> seeds() {
        // Without shuffling the seeds are 1 to 4. With it, a random seed of 7 gives 29 to 32 and
        // the next repeat's 8 gives 33 to 36, so neighbouring repeats share none.
        const bool shuffled = GTEST_FLAG_GET(shuffle);
        const auto first = static_cast<unsigned>(
            shuffled ? testing::UnitTest::GetInstance()->random_seed() * 4 : 0);
        return {first + 1, first + 2, first + 3, first + 4};
    }
};

TEST_F(Seeded, RecordsEndOnceAtTheirFinalValuesAndLeaveNothing) {
    standin::World world{standin::Options()};
    for (const unsigned seed : seeds()) {
        SCOPED_TRACE(seed);
        EXPECT_GT(playAudited(standin::seededRecord(world, {USER, seed})), 0);
    }
}

Value damagedShowcase(unsigned seed) {
    const Value junk{nullptr, true, false, 0, 1, 2, -1, 9e18, -9e18, "", "x", "9e18,9e18", USER};
    std::mt19937 random(seed);
    Value record = standin::showcaseRecord(USER);
    // This is a separate copy, so record can change while its leaves are walked.
    const Value leaves = record.flatten();
    for (const auto& [path, value] : leaves.items()) {
        // The parser refuses most damage to these, and then nothing would be played.
        const bool checked =
            std::ranges::any_of(std::array{"/x", "/y", "/t", "/id", "/bfn", "/win"},
                                [&path = path](const char* key) { return path.ends_with(key); });
        // About one leaf in 12 is replaced. flatten() also turns empty arrays and objects into
        // null, so skipping null keeps those as they are. mt19937 and % give the same damage for
        // the same seed with any standard library.
        if (checked || value.is_null() || random() % 12 != 0) continue;
        record[Value::json_pointer(path)] = junk[random() % junk.size()];
    }
    return record;
}

TEST_F(Seeded, DamagedRecordsThatParseAlsoEnd) {
    for (const unsigned seed : seeds()) {
        SCOPED_TRACE(seed);
        const Value record = damagedShowcase(seed);
        // Two outcomes are accepted: the record is refused with one logged error, or it is played
        // to its end.
        if (!BattleManager::getInstance().playBattleResult(record, {.showBattleResult = false})) {
            EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("cannot play")));
            continue;
        }
        runToTheEnd();
        EXPECT_THAT(log.takeErrors(), Not(Contains(HasSubstr("step failed"))));
        expectNothingLeft();
    }
}

TEST_F(Playback, TheShowcaseUsesEveryMacro) {
    playAudited(standin::showcaseRecord(USER));
    const auto lines = log.takeLines();
    for (const char* macro : {"CloseAttack", "CloseCounter", "RemoteAttack", "RemoteCounter",
                              "Heal", "Magin", "Summon", "AttackDisalbe"}) {
        // The leading blank pins the start of the name, so a longer name that merely ends alike
        // does not count.
        EXPECT_THAT(lines, Contains(HasSubstr(fmt::format(" {}Command", macro))));
    }
}

TEST_F(Playback, KnottyRoundsEndAtTheirFinalValues) {
    Script script;
    const auto add = [&](int skill, const std::function<void(Round&)>& write) {
        Round round(script.hero, skill);
        write(round);
        script.add(round);
    };
    // The last changes must not land on top of the final values.
    add(script.close, [&](Round& round) {
        round.reach(script.foe).hp(AFTER, -1100, 1).hp(AFTER, -30, 3).power(AFTER, -10, 3);
    });
    add(script.remote, [&](Round& round) {
        for (int hit = 0; hit < 3; ++hit) round.reach(script.foe).hp(STRIKE, -1);
    });
    // A counter asked of the attacker itself.
    add(script.close, [&](Round& round) { round.reach(script.hero, Blow::HIT, true); });
    // Avatars that are replaced while their effects are awaited.
    add(HEAL, [&](Round& round) {
        const auto form = standin::wildCombatant(2, 9, FIRE, 60);
        round.own().transform(BEFORE, form).transform(BEFORE, form).setMaxHp(BEFORE, 0);
        round.reach(script.familiar).transform(AFTER, form).summon(AFTER, script.familiar);
    });
    // A round without a single target still has to end and be counted.
    add(script.close, [](Round&) {});
    EXPECT_EQ(playAudited(script.finish()), 5);
}

TEST_F(Playback, RoundsThatNameNobodyAreLoggedAndPassedOver) {
    Script script;
    // Built by hand instead of being enlisted, so neither team of the record has this player.
    Fighter stranger{script.foe.pet, 1, "路人"};
    for (const int skill : {script.close, script.remote, SUMMON}) {
        Round round(script.hero, skill);
        round.reach(stranger).hp(STRIKE, -5);
        script.add(round);
    }
    Round sweep(script.hero, script.close);
    sweep.reach(script.foe);
    sweep.reach(script.hero);
    sweep.own().summon(BEFORE, stranger);
    script.add(sweep).add(Round(stranger, script.close));

    // Five rounds are added, but the last one's own fighter is the stranger, and it does not
    // start.
    EXPECT_EQ(playAudited(script.finish()), 4);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("a summoned fighter"), HasSubstr("a number unit's fighter"),
                            HasSubstr("Unexpected target number"), HasSubstr("a round's fighter")));
}

TEST_F(Playback, ACloseAttackerLandsBeforeItsTargetAndGoesBack) {
    Script script;
    Round round(script.hero, script.close);
    round.reach(script.foe).hp(STRIKE, -50);
    const auto fight = start(script.add(round).finish());

    // The avatar's dispatcher is needed next, so the fighters must be on stage first.
    runUntil([] { return shown("left1"); });
    bool struck = false;
    const auto listener = fight->findFighter(USER, 1)->avatar().dispatcher().addEventListener(
        BattleEffectEvent::ATTACK_EFFECT_START, [&] {
            struck = true;
            EXPECT_EQ(shown("right1")->getPosition(), engine::Vec2(782.5, 405));
            // The attacker lands at (655.5, 404), 127 to the left of its target, and is off that
            // point by windUp when the effect starts, which makes (679.35, 447.2).
            const engine::Vec2 windUp(23.85, 43.2);
            EXPECT_EQ(shown("left1")->getPosition(), engine::Vec2(782.5 - 127, 404) + windUp);
            EXPECT_GT(shown("left1")->getLocalZOrder(), shown("right1")->getLocalZOrder());
        });
    runUntil([&] { return struck; });
    wait(1.2s);
    EXPECT_EQ(shown("left1")->getPosition(), engine::Vec2(497.5, 405));
}

TEST_F(Playback, PanelsDoWithoutPlayersFormationsAndHeroSkills) {
    Value record = Script().finish();
    auto& teams = record["or"]["team"];
    // No formation has the number 77, so the label's first line stays empty and only the level
    // follows.
    teams[0]["players"][0]["fm"] = 77;
    teams[1]["players"] = Value::array();
    start(record);

    runUntil([] { return shown("fightui_left"); });
    EXPECT_EQ(shown("fightui_right"), nullptr);
    EXPECT_FALSE(shown("spFormation")->isVisible());
    EXPECT_FALSE(shown("hero")->isVisible());
    EXPECT_EQ(shown("fightui_left")->child<engine::Label>("txtFormation").getString(), "\nLV.1");
}

TEST_F(Playback, TheEndWaitsForItsListenerAndThenForTheButton) {
    const auto fight = start(standin::emptyFlowRecord(USER), true);
    // The battle hands over this callback and stops until it is called. Holding it back for 2 s
    // shows that the result panel does not open by itself.
    Callback<> goOn;
    const auto listener = fight->addEventListener(
        BattleEvent::ON_BATTLE_END, [&](const BattleEvent& event) { goOn = event.callback(); });
    runUntil([&] { return goOn != nullptr; });
    wait(2s);
    EXPECT_EQ(shown("btnClose"), nullptr);

    goOn();
    wait(2s);
    EXPECT_TRUE(ends.empty());
    tap(*shown("btnClose"));
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(Playback, AFailedStepStillEndsTheBattleAndTheNextOnePlays) {
    const auto broken = start(standin::showcaseRecord(USER));
    const auto listener = broken->addEventListener(BattleEvent::ON_BATTLE_PLAY,
                                                   [] { throw std::runtime_error("broken"); });
    // Waits behind the broken battle. Its user is not the one in the session, so it counts as lost
    // and ends reads true, false.
    start(standin::emptyFlowRecord("别人"));
    runToTheEnd();
    EXPECT_THAT(ends, ElementsAre(true, false));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("broken")));
    expectNothingLeft();
}

TEST_F(Playback, AKickOutAtAnyMomentDropsEveryBattleInSilence) {
    // The loading movie's pictures, the movie, the first strike, and a skill movie.
    const std::function<bool()> moments[] = {
        [] { return true; },
        [] { return shown("battleLoading"); },
        [] { return shown("left2") && shown("left2")->getPosition().x > 640; },
        [] { return shown("movieLayerAbove") && shown("movieLayerAbove")->seek("wenzi"); },
    };
    for (const auto& moment : moments) {
        // One battle runs and one waits behind it; the kick-out must drop both.
        start(standin::showcaseRecord(USER));
        start(standin::emptyFlowRecord(USER));
        runUntil(moment);
        message::helper::notifyKickOut();
        Director::getInstance().popToRootScene();
        EXPECT_EQ(BattleManager::getInstance().runningBattle(), nullptr);
        EXPECT_NE(music(), BATTLE_MUSIC);
        int frames = 0;
        // Another 30 frames, or 3.9 s, in which a callback left over from the dropped battles
        // would show itself.
        runUntil([&] { return ++frames > 30; });
        EXPECT_TRUE(ends.empty());
        expectNothingLeft();
    }
}

TEST_F(Playback, TheBattleMusicPlaysOnlyWhileTheSwitchIsOn) {
    for (const bool on : {true, false}) {
        on ? MusicManager::getInstance().openMusic() : MusicManager::getInstance().closeMusic();
        start(standin::emptyFlowRecord(USER));
        runUntil([] { return shown("fightui_mid"); });
        EXPECT_EQ(music(), on ? BATTLE_MUSIC : "");
        runToTheEnd();
    }
    EXPECT_THAT(ends, ElementsAre(true, true));
}

TEST_F(Playback, TheLoadingIntroPlaysInFullAndTheLoopEndsAtOnce) {
    using engine::Clock;
    const auto pictureCached = [] {
        return engine::TextureCache::getInstance().getTextureForKey(
                   BattleLoading::loadingPngs[0]) != nullptr;
    };
    // From the movie's first frame to the intro's "end".
    constexpr engine::Seconds INTRO = 39.0s / engine::Timeline::FRAME_RATE;
    // INTRO lies between the two times: at 0.5 s close() comes during the intro and has to wait
    // for its end, while at 3.0 s the movie is already looping.
    for (const engine::Seconds loading : {0.5s, 3.0s}) {
        SCOPED_TRACE(loading.count());
        BattleLoading movie;
        std::optional<std::chrono::nanoseconds> shownAt;
        std::optional<std::chrono::nanoseconds> closedAt;
        movie.play([&] { shownAt = Clock::getInstance().now(); });
        runUntil([&] { return shownAt.has_value(); });
        wait(loading - engine::Seconds(Clock::getInstance().now() - *shownAt));

        auto* layout = dynamic_cast<engine::Layout*>(shown("battleLoading"));
        ASSERT_NE(layout, nullptr);
        // Read before close(), which takes the layout off the scene.
        const bool looping = layout->getTimeline().getCurrentFrame() > 39;
        EXPECT_EQ(looping, loading > INTRO);
        movie.close([&] {
            closedAt = Clock::getInstance().now();
            EXPECT_EQ(shown("battleLoading"), nullptr);
            EXPECT_TRUE(pictureCached()) << "the battle goes on before the pictures go";
        });
        if (looping) {
            // The clock has not moved since close(), so equal times mean that the callback ran
            // inside that call.
            EXPECT_EQ(closedAt, Clock::getInstance().now());
        } else {
            while (!closedAt) frame();
            EXPECT_NEAR(engine::Seconds(*closedAt - *shownAt).count(), INTRO.count(), 0.05);
        }
        EXPECT_FALSE(pictureCached());
        EXPECT_EQ(modal::loadingCount(), 0);
    }
}

TEST_F(Playback, TheBattleSceneIsPoppedOnlyOnce) {
    // With the root scene, this one and the container's, the stack is three high. If the repeated
    // call popped again, it would take this one too and leave 1.
    Director::getInstance().pushScene(engine::create<engine::Scene>());
    frame();
    BattleContainer container;
    container.addToBaseLayer();
    frame();
    // As when the dispose step fails after its pop, and runs once more.
    container.removeFromStage([] {});
    container.removeFromStage([] {});
    frame();
    EXPECT_EQ(Director::getInstance().getScenes().size(), 2U) << "the caller's scene stays";
}

}  // namespace
}  // namespace battle
