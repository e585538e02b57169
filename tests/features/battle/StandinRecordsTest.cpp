// The stand-in's records as the client reads them.
#include <map>
#include <set>

#include "features/battle/config/BattleConfig.h"
#include "features/battle/record/BattleResult.h"
#include "native/Amf3.h"
#include "standin/World.h"
#include "standin/battle/RecordGenerator.h"
#include "standin/battle/ScriptedRecords.h"
#include "tests/support/EngineTest.h"

namespace battle {
namespace {

using standin::BattleOutcome;
using standin::LineUp;
using testing::IsSupersetOf;

/// Follows a record round by round, checks that it adds up, and notes what it would show.
class Audit {
public:
    // Everybody is enlisted before the first round, because play() looks fighters up with at(),
    // which throws for an unknown one. A malformed record throws while result is being
    // initialised, before any of this runs.
    explicit Audit(const nxq::Value& record) : result(BattleResult::parseServerResponce(record)) {
        for (const TeamInfo& team : result.battleInfo.teamInfos) {
            for (const PlayerInfo& player : team.playerInfos) enlist(team.teamId, player);
        }
        for (const BattleUnit& unit : result.battleFlow.battleUnits) {
            for (const RoundResult& round : unit.roundResults) play(round);
        }
    }

    // Fighters still waiting to be summoned do not count as standing, so a side with nobody else
    // left is beaten.
    bool anyoneStands(int team) const {
        return std::ranges::any_of(_fighters, [&](const auto& entry) {
            return entry.second.team == team && entry.second.standing();
        });
    }

    const BattleResult result;
    // Labels of what has occurred so far: macro names, outcomes of blows, unit kinds, and "unique"
    // with the team id.
    std::set<std::string> shown;

private:
    struct State {
        bool standing() const { return info.curHp() > 0 && !hidden; }

        int team;
        // A copy that changes from round to round, while the fighter in result keeps its opening
        // values.
        FighterInfo info;
        bool hidden;
        std::set<int> buffs;
    };

    void enlist(int team, const PlayerInfo& player) {
        // Names must be unique across both teams, since _fighters is keyed by player name and
        // fighter id without the team.
        EXPECT_TRUE(_names.insert(player.playerName).second);
        for (const FighterInfo& info : player.fighterInfos) {
            State& state = _fighters[{player.playerName, info.id()}];
            state = {team, info, info.isSummoned(), {}};
            // Opening buffs pass the same checks as later ones, so a buff listed twice or missing
            // from buffersNeeded already fails here.
            changeBuffs(state, {}, info.initBufferIds());
        }
    }

    void play(const RoundResult& round) {
        State& actor = _fighters.at({round.sourcePlayerName, round.sourceCharacterId});
        EXPECT_TRUE(actor.standing());
        const std::string macro = macroOf(round);
        shown.insert(macro);
        if (macro == "close") EXPECT_EQ(round.targetSkillResults.size(), 1);
        if (round.skillId == actor.info.uniqueSkill())
            shown.insert(fmt::format("unique {}", actor.team));

        // Collects who is affected by which numbers without applying them yet. The pointers stay
        // valid because a std::map does not move its nodes and the round outlives this call.
        std::vector<std::pair<State*, const SkillNumResult*>> shares{
            {&actor, &round.sourceSkillNumResult.value()}};
        for (const SkillResult& target : round.targetSkillResults) {
            State& state = _fighters.at({target.targetPlayerName, target.targetCharacterId});
            // Reveals the target and checks in one step that it was hidden exactly when the macro
            // is a summon. Summoning someone already present fails, and so does hitting someone
            // who has not appeared.
            EXPECT_EQ(std::exchange(state.hidden, false), macro == "summon");
            // Must read the hp before the numbers are applied, or a fighter brought back from 0
            // would no longer be recognised.
            if (state.info.curHp() == 0) shown.insert("revival");
            if (target.counter) EXPECT_EQ(macro, "close");
            noteBlow(target, state);
            shares.emplace_back(&state, &target.numResult.value());
        }
        // Applying and checking are separate passes because one fighter can be both actor and
        // target. Its final figures are compared once both shares are in.
        for (const auto& [state, numbers] : shares) apply(*state, *numbers);
        for (const auto& [state, numbers] : shares) {
            // The recorded final value is optional, and an empty one never equals a number, so a
            // record that omits it fails too.
            EXPECT_EQ(state->info.curHp(), numbers->finalHp);
            EXPECT_EQ(state->info.curPower(), numbers->finalPower);
            EXPECT_LE(state->info.curHp(), state->info.maxHp());
        }
    }

    // The order of the tests decides: a round that is not executed normally is "disabled" whatever
    // its skill, and healing or buffing goes before the range. What remains is close, then summon
    // by type2, and otherwise remote.
    static std::string macroOf(const RoundResult& round) {
        const SkillDefine skill = BattleConfig::getSkillDefineById(round.skillId);
        // A name equal to that of a default SkillDefine is taken as a sign that the config has no
        // such skill.
        EXPECT_NE(skill.name, SkillDefine().name) << round.skillId;
        if (round.skillExecuteCode != SkillExecuteDefine::TYPE_NORMAL) return "disabled";
        if (skill.use == SkillUse::HEAL) return "heal";
        if (skill.use == SkillUse::BUFF) return "magic";
        if (skill.type == SkillTypes::CLOSE) return "close";
        return skill.type2 == SkillTypes::SUMMON ? "summon" : "remote";
    }

    void noteBlow(const SkillResult& target, const State& state) {
        EXPECT_TRUE(target.effect);
        if (target.miss) shown.insert("miss");
        // Throws if the record says nothing about a block, so a generated record has to state it
        // for each target.
        if (target.block.value()) shown.insert("block");
        if (target.critical) shown.insert("critical");
        if (target.immunity) shown.insert("immunity");
        if (!target.counter) return;
        // The counter is made with the normal skill the target has at this moment, which an
        // earlier transform may have replaced.
        const SkillDefine answer = BattleConfig::getSkillDefineById(state.info.normalSkill());
        shown.insert(answer.type == SkillTypes::CLOSE ? "close counter" : "remote counter");
    }

    void apply(State& state, const SkillNumResult& numbers) {
        FighterInfo& info = state.info;
        // Hp stops at 0 after each single step, so the order of the lists matters: 30 hp with -50
        // and then +10 ends at 10, not at 0. Power has no such floor, and neither is capped here;
        // play() compares hp with the maximum afterwards.
        const auto addHp = [&](Amount n) { info.setCurHp(std::max<Amount>(info.curHp() + n, 0)); };
        const auto addPower = [&](Amount n) { info.setCurPower(info.curPower() + n); };
        std::ranges::for_each(numbers.beforeHps, addHp, &BufferNumResult::effect);
        std::ranges::for_each(numbers.attackHps, addHp);
        std::ranges::for_each(numbers.counterHps, addHp);
        std::ranges::for_each(numbers.afterHps, addHp, &BufferNumResult::effect);
        std::ranges::for_each(numbers.beforePowers, addPower, &BufferNumResult::effect);
        std::ranges::for_each(numbers.attackPowers, addPower);
        std::ranges::for_each(numbers.counterPowers, addPower);
        std::ranges::for_each(numbers.afterPowers, addPower, &BufferNumResult::effect);
        // Deletions go first so that a buff can be removed and given anew within one phase. The
        // other way round, the insertion would meet the old entry and fail.
        changeBuffs(state, numbers.beforeBuffDelete, numbers.beforeBuffNew);
        changeBuffs(state, numbers.afterBuffDelete, numbers.afterBuffNew);
        for (const NumUnit& unit : numbers.afterNumUnit) {
            // Chooses the applyUnit() overload by the kind held, so a new kind in NumUnit does not
            // compile until it has an overload.
            std::visit([&](const auto& kind) { applyUnit(info, kind); }, unit);
        }
    }

    // Removing a buff the fighter lacks, or adding one it already has, is a failure. Added buffs
    // must also appear in the record's buffersNeeded.
    void changeBuffs(State& state, const IdList& removed, const IdList& added) const {
        for (const int buff : removed) EXPECT_EQ(state.buffs.erase(buff), 1) << buff;
        for (const int buff : added) EXPECT_TRUE(state.buffs.insert(buff).second) << buff;
        EXPECT_THAT(result.buffersNeeded, IsSupersetOf(added));
    }

    void applyUnit(FighterInfo& info, const SkillNumUnitTransform& unit) {
        shown.insert("transform");
        info.setNormalSkill(unit.normalSkillId.value());
        info.setUniqueSkill(unit.uniqueSkillId.value());
    }

    void applyUnit(FighterInfo& info, const SkillNumUnitValueUpdate& unit) {
        shown.insert("value update");
        // Raises or lowers the limit without touching the current hp. It runs before play()
        // compares the two, so healing and a higher maximum may come in the same round.
        info.setMaxHp(unit.maxHp.value());
    }

    void applyUnit(FighterInfo&, const SkillNumUnitSummon& unit) {
        shown.insert("summon unit");
        // The second way to appear besides being the target of a summon. The fighter must have
        // been hidden until now, or the exchange returns false.
        EXPECT_TRUE(std::exchange(_fighters.at({unit.playerName, unit.fighterId}).hidden, false));
    }

    std::map<std::pair<std::string, int>, State> _fighters;
    std::set<std::string> _names;
};

// What the random duels must show between them, not each on its own. The showcase has to hold the
// same and four labels more.
const std::vector<std::string> IN_ANY_DUEL{
    "close", "remote",   "heal",     "magic",    "summon",        "disabled",       "miss",
    "block", "critical", "immunity", "unique 0", "close counter", "remote counter", "unique 1"};

class StandinRecords : public EngineTest {
protected:
    int between(int low, int high) { return _world.between(low, high); }

    /// Any skills in any slot and very uneven levels; positions may clash or lie off the grid.
    LineUp anyLineUp() {
        const auto anySkill = [&] {
            return _skills[between(0, std::ssize(_skills) - 1)].integer("id");
        };
        // Both sides of a duel get this same name. Since the audit insists on unique names, the
        // generator has to rename one of them, and the left side is expected to keep 甲.
        LineUp lineUp{.name = "甲"};
        for (int count = between(1, 6); count > 0; --count) {
            // The first pet always stands at 5, so that a summoner exists at the position used
            // below.
            const int position = lineUp.pets.empty() ? 5 : between(0, 10);
            auto pet = standin::wildCombatant(position, 1, between(1, 25), between(1, 100));
            if (between(0, 1)) pet.normalSkill = anySkill();
            if (between(0, 1)) pet.uniqueSkill = anySkill();
            // About one later pet in six is summoned by the pet at 5. Pets standing at 5 are
            // excluded, so the summoner itself is present from the start.
            if (position != 5 && between(0, 5) == 0) pet.summonerPosition = 5;
            lineUp.pets.push_back(pet);
        }
        return lineUp;
    }

    // Must stay the first member, because the two references below are taken from it during
    // initialisation.
    standin::World _world{standin::Options()};
    const std::vector<nxq::Row>& _skills = _world.table("data/skills.tsv");
    const standin::BattleRules& _rules = _world.state<standin::BattleRules>();
};

TEST_F(StandinRecords, GeneratedDuelsAddUpAndEndAsAsked) {
    constexpr std::pair<BattleOutcome, std::optional<int>> OUTCOMES[] = {
        {BattleOutcome::FAIR, std::nullopt},
        {BattleOutcome::LEFT_WINS, 0},
        {BattleOutcome::RIGHT_WINS, 1},
        {BattleOutcome::NO_WINNER, -1}};
    std::set<std::string> shown;
    // 200 seeds give 50 duels for each outcome. The loop ends at the first failing seed, which the
    // trace names, instead of flooding the log.
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const auto [outcome, forced] = OUTCOMES[seed % 4];
        const LineUp left = anyLineUp();
        Audit audit(generateBattleRecord(_rules, left, anyLineUp(), seed, outcome));

        const int winner = audit.result.winerTeamId;
        // For a fair duel nothing is forced, and value_or(winner) compares the winner with itself.
        EXPECT_EQ(winner, forced.value_or(winner));
        // Without a winner both sides must still have somebody standing; otherwise only the losing
        // side is empty.
        EXPECT_EQ(audit.anyoneStands(0), winner != 1);
        EXPECT_EQ(audit.anyoneStands(1), winner != 0);
        EXPECT_EQ(audit.result.isWinner("甲"), winner == 0);
        EXPECT_EQ(audit.result.battleFlow.battleUnits.size(), winner < 0 ? 3 : 4);
        shown.merge(audit.shown);
    }
    EXPECT_THAT(shown, IsSupersetOf(IN_ANY_DUEL));
}

TEST_F(StandinRecords, TheSeedAloneDecidesAnEvenDuel) {
    LineUp left{.name = "甲"};
    for (const int position : {1, 2, 3, 5, 8}) {
        left.pets.push_back(standin::wildCombatant(position, 1, position, 40));
    }
    // Both sides field the same pets, so strength cannot tip the balance and differences come from
    // the seed.
    const auto duel = [&](unsigned seed) { return generateBattleRecord(_rules, left, left, seed); };
    EXPECT_EQ(duel(1), duel(1));
    EXPECT_NE(duel(1), duel(2));
    EXPECT_LT(duel(1)["fr"][0]["rl"].size(), 40) << "too long to watch";
}

TEST_F(StandinRecords, TheStrongerSideWinsAFairDuelAndAnEmptySideLoses) {
    const LineUp strong{.name = "强", .pets = {standin::wildCombatant(5, 1, 4, 80)}};
    const LineUp weak{.name = "弱", .ai = true, .pets = {standin::wildCombatant(5, 1, 4, 20)}};
    // The same pair fights twice with sides swapped, which rules out that the left side wins
    // merely by its place.
    EXPECT_EQ(generateBattleRecord(_rules, strong, weak, 1)["win"], 0);
    EXPECT_EQ(generateBattleRecord(_rules, weak, strong, 1)["win"], 1);

    // A side without pets must still yield a complete record that the audit can read.
    const Audit walkover(generateBattleRecord(_rules, {.name = "空"}, weak, 1));
    EXPECT_TRUE(walkover.result.isWinner("弱"));
    EXPECT_EQ(walkover.result.battleInfo.teamInfos[1].getFirstPlayer()->playerType,
              PlayerType::PLAYER_TYPE_AI);
}

TEST_F(StandinRecords, TheShowcaseHoldsEverythingAndSurvivesTheWire) {
    // Integers in AMF3 have 29 bits, so larger amounts have to travel in another form such as a
    // double. Auditing the decoded record shows that the parser copes with what comes back.
    const Audit audit(nxq::amf3_decode(nxq::amf3_encode(standin::showcaseRecord("甲"))));
    EXPECT_THAT(audit.shown, IsSupersetOf(IN_ANY_DUEL));
    EXPECT_THAT(audit.shown, IsSupersetOf({"revival", "transform", "value update", "summon unit"}));
    EXPECT_TRUE(audit.result.isWinner("甲"));
    EXPECT_FALSE(audit.anyoneStands(1));
}

TEST_F(StandinRecords, TheOtherScriptsAreWhatTheyAreCalled) {
    const Audit lines(standin::threeLineRecord("巡林员"));
    const auto& units = lines.result.battleFlow.battleUnits;
    // Units 0 to 2 each belong to the line of the same number, so the lines are fought in order.
    // The fourth unit brings a single shift.
    for (const int line : {0, 1, 2}) {
        EXPECT_TRUE(units.at(line).isReallyFight && units[line].battleLineIndex == line);
    }
    EXPECT_EQ(units.at(3).shiftResult.shiftActions.size(), 1);
    EXPECT_FALSE(lines.anyoneStands(1));

    EXPECT_TRUE(Audit(standin::emptyFlowRecord("甲")).result.battleFlow.battleUnits.empty());
    EXPECT_THROW(Audit(standin::malformedRecord("甲")), MalformedRecord);
}

}  // namespace
}  // namespace battle
