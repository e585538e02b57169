/*
 * Checks the battle module's lookups against the data tables and against small literal cases:
 * skills, buffs, formation names, race restraint, and the split of buff texts into words and art.
 * An unknown id gives a default or an empty result rather than an error. The whole-table tests
 * walk the rows, feed each id back through its lookup and count what comes out, so a change to a
 * table may need new counts here.
 */
#include <set>

#include "features/battle/cache/BattleCache.h"
#include "features/battle/config/BattleConfig.h"
#include "features/battle/config/BuffEffectConfig.h"
#include "features/battle/config/FormationNames.h"
#include "features/battle/entity/BattleContainer.h"
#include "features/battle/util/BattleContentUtil.h"
#include "features/battle/util/BattleUtil.h"
#include "tests/support/EngineTest.h"

namespace battle {
namespace {

using testing::ElementsAre;
using Ids = std::vector<int>;

class Config : public EngineTest {};

// An id the table lacks, here 42, still gives a usable skill: it keeps the id asked for and takes
// default values for the rest.
TEST_F(Config, SkillsComeFromTheTableOrAreTheDefault) {
    using enum SkillTypes;
    const std::tuple<int, std::string, std::string, SkillTypes, SkillTypes> cases[] = {
        {100001, "热爪", "伤害", REMOTE, PHYSICS},
        {100013, "硬钳", "伤害", CLOSE, PHYSICS},
        {120001, "治愈之光", "治疗", REMOTE, MAGIC},
        {230001, "战魂觉醒", "BuffOnly", REMOTE, UNIQUE},
        {240001, "契约召唤", "伤害", REMOTE, SUMMON},
        {42, "新技能", "伤害", REMOTE, PHYSICS},
    };
    for (const auto& expected : cases) {
        const SkillDefine skill = BattleConfig::getSkillDefineById(std::get<0>(expected));
        EXPECT_EQ(std::tie(skill.id, skill.name, skill.use, skill.type, skill.type2), expected);
    }

    // The row stops after its third cell and its type text is none of the known ones; parsing must
    // cope with both and settle on UNKNOWN.
    const auto odd = nxq::parseTable("odd", "n\tuse\ttype\ttype2\tdesc\n怪招\t伤害\t半空");
    EXPECT_EQ(SkillDefine::parseDefine(odd.at(0), 1).type, UNKNOWN);
}

TEST_F(Config, EverySkillRowIsWellFormed) {
    std::set<int> ids;
    DataTable::forEachRow("data/skills.tsv", [&](const DataTable::Row& row) {
        const SkillDefine skill = BattleConfig::getSkillDefineById(row.integer("id"));
        // insert() gives false for an id already in the set, which is how a repeated row shows up.
        EXPECT_TRUE(ids.insert(skill.id).second) << skill.id;
        EXPECT_THAT(skill.type, testing::AnyOf(SkillTypes::CLOSE, SkillTypes::REMOTE)) << skill.id;
        EXPECT_NE(skill.type2, SkillTypes::UNKNOWN) << skill.id;
        EXPECT_FALSE(skill.name.empty() || skill.desc.empty()) << skill.id;
    });
    // The distance between the two bounds in the sorted set is the number of ids from 201000 to
    // 201999. MoviesTest expects the same 56.
    EXPECT_EQ(std::distance(ids.lower_bound(201000), ids.lower_bound(202000)), 56)
        << "with a movie";
    EXPECT_EQ(std::distance(ids.lower_bound(301000), ids.end()), 68) << "hero skills";
}

TEST_F(Config, OnlyKnownNegativeCodesDisableAnAttack) {
    EXPECT_EQ(BattleConfig::getSkillExecutDefine(1)->type, SkillExecuteDefine::TYPE_NORMAL);
    EXPECT_EQ(BattleConfig::getSkillExecutDefine(-10)->type,
              SkillExecuteDefine::TYPE_ATTACK_DISABLE);
    // A negative code outside the known ones gives an empty result, not a disabled attack, and so
    // does having no code at all.
    EXPECT_FALSE(BattleConfig::getSkillExecutDefine(-7));
    EXPECT_FALSE(BattleConfig::getSkillExecutDefine(std::nullopt));
}

TEST_F(Config, RestraintIsBetweenDominantRaceTypes) {
    BattleContainer container;
    container.addToBaseLayer();
    const Params content;
    // The container goes in by reference, so it has to outlive the fighters built on content; they
    // live only inside the loop and are gone before clear().
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_CONTAINER,
                                          std::ref(container));
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_BATTLE_CACHE,
                                          std::make_shared<BattleCache>());
    const BattleConfig config;

    // One id per side decides. {3} against {4} gives 1.3, but {3} against {4, 22} gives 1, since
    // 22 takes the place of 4. Ids such as 99 and -1 are passed over, and a side without ids is
    // neutral.
    const std::tuple<Ids, Ids, double> cases[] = {
        {{3}, {4}, 1.3},   {{4}, {3}, 0.7},      {{3, 2}, {4, 2}, 1.3},
        {{3}, {4, 22}, 1}, {{4, 21}, {22}, 1.5}, {{21, 22}, {23}, 0.5},
        {{21}, {5}, 1.3},  {{}, {4}, 1},         {{99, 3}, {-1, 4}, 1.3},
    };
    for (const auto& [sourceTypes, targetTypes, expected] : cases) {
        FighterInfo sourceInfo, targetInfo;
        sourceInfo.setRaceTypeIds(sourceTypes);
        targetInfo.setRaceTypeIds(targetTypes);
        const BattleFighter source(sourceInfo, content, false), target(targetInfo, content, true);
        EXPECT_EQ(BattleUtil::getRestraintCoefficient(source, target, config), expected)
            << testing::PrintToString(std::tie(sourceTypes, targetTypes));
    }
    EXPECT_EQ(BattleConfig::weakEffRestraintCoeff(), 0.8);
    EXPECT_EQ(BattleConfig::strongEffRestraintCoeff(), 1.2);
    EXPECT_EQ(BattleUtil::checkTableMatch(Ids{3, 22, 21}, GOD_RACE_TYPES), 22);
    EXPECT_EQ(BattleUtil::checkTableMatch(Ids{3, 4}, GOD_RACE_TYPES), 0);
    container.clear();
}

// Words come out first, joined into one entry, and art follows, whatever the order in the text: 失明
// stands first in the first case but is shown last. Empty pieces between commas vanish, and 超攻↑
// yields no entry at all.
TEST_F(Config, BuffTextsSplitIntoWordsThenArt) {
    const std::pair<const char*, const char*> cases[] = {
        {"失明，命中↓↓↓", "word 命中↓↓↓;art 失明;"},
        {"命中↑↑↑，，暴击↑↑↑", "word 命中↑↑↑，暴击↑↑↑;"},
        {"物攻封印", "art 物攻封印;"},
        {"魔攻↑，超攻↑", "word 魔攻↑;"},
        {"气势不显示", ""},
        {"", ""},
    };
    for (const auto& [effect, expected] : cases) {
        std::string shown;
        for (const auto& entry : buff::splitEffects({1, effect, ""})) {
            shown += (entry.type == buff::BuffTypes::ART ? "art " : "word ") + entry.eff + ";";
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Config, WordsTakeTheLongestKeyAndArtOnlyAnExactOne) {
    using buff::WordPictures;
    // 防暴 contains the shorter key 防, yet gives 15 and not 12. The second number stands for the
    // arrows, 2 for ↑↑ and 6 for ↓, and is absent when the piece has none.
    EXPECT_THAT(buff::findWordPictures("物防↑↑，防↓，防暴↓↓↓，伤害"),
                ElementsAre(WordPictures{9, 2}, WordPictures{12, 6}, WordPictures{15, 4},
                            WordPictures{8, std::nullopt}));
    EXPECT_EQ(buff::findArtMovie("麻痹")->id, 8);
    EXPECT_EQ(buff::findArtMovie("不灭意志")->id, 12);
    EXPECT_FALSE(buff::findArtMovie("中毒，晕眩"));
    EXPECT_FALSE(buff::findArtMovie("深度中毒"));
}

TEST_F(Config, TheBuffTableShowsEveryArtAndHarmSource) {
    std::set<int> arts;
    std::set<int> sources;
    DataTable::forEachRow("data/buffs.tsv", [&](const DataTable::Row& row) {
        const BufferDefine define = BattleConfig::getBufferDefineById(row.integer("id"));
        if (const auto text = buff::getArtBuffStr(define)) {
            // ASSERT leaves only the lambda: a failing row skips its own remaining checks, and the
            // walk goes on with the next row.
            ASSERT_TRUE(buff::findArtMovie(*text)) << *text;
            arts.insert(buff::findArtMovie(*text)->id);
        }
        const auto source = BufferEffect::buffHarmSource(define.source);
        // This holds both ways: a source text must be recognised, and an empty one must give no
        // source.
        EXPECT_EQ(source.has_value(), !define.source.empty()) << define.id;
        if (source) sources.insert(*source);
    });
    EXPECT_EQ(arts.size(), 31);
    EXPECT_EQ(sources.size(), 26);
    EXPECT_EQ(BufferEffect::buffHarmSource(BattleConfig::getBufferDefineById(41).source), 18);
    EXPECT_EQ(BattleConfig::getBufferDefineById(9999).effect, "");
}

TEST_F(Config, NamesFormationsAndHeroSkills) {
    EXPECT_EQ(getFormationNameById(9), "超级阵");
    EXPECT_FALSE(getFormationNameById(0) || getFormationNameById(10));
    EXPECT_EQ(getHeroSkillNameById(301148), "同心协力");
    EXPECT_EQ(getHeroSkillDescriptionById(1), "新技能");
}

}  // namespace
}  // namespace battle
