/*
 * Fights out a battle between two line-ups and records it as it goes. In each turn the fighters
 * act fastest first; an action is one Round, in which the actor's buffs take effect, a skill is
 * performed and buffs run out. HP, power and buffs change through the round's Numbers, and later
 * steps read the changed fighters. A wanted outcome is reached by bending the damage and naming
 * the winner, not by choosing the rolls. All chance comes from one seeded generator, so adding or
 * moving a draw changes everything after it.
 */
#include "standin/battle/RecordGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "standin/battle/RecordWriter.h"

namespace standin {
namespace {

using record::Blow;
using record::Fighter;
using record::Numbers;
using record::Phase;
using record::Round;
using Aim = BattleRules::Aim;
using Effect = BattleRules::Effect;
using Kind = BattleRules::Kind;
using Skill = BattleRules::Skill;
using Use = BattleRules::Use;
using Fighters = std::vector<Fighter*>;

constexpr int SUMMON_SKILL = 240001;
constexpr int TURN_LIMIT = 30;
constexpr int DRAWN_TURN_LIMIT = 3;
constexpr int BUFF_ROUNDS = 3;
constexpr std::int64_t POWER_FOR_ACTING = 30;
constexpr std::int64_t POWER_FOR_BEING_HIT = 15;

// Chances, in per cent.
constexpr int MISS_CHANCE = 7;
constexpr int BLOCK_CHANCE = 10;
constexpr int CRITICAL_CHANCE = 16;
constexpr int AILMENT_CHANCE = 40;

// Factors on damage. Fury is added with every turn, so that no fight drags on.
constexpr double NORMAL_STRENGTH = 1.6;
constexpr double ULTIMATE_STRENGTH = 3.0;
constexpr double SPREAD_FACTOR = 0.55;
constexpr double CRITICAL_FACTOR = 1.5;
constexpr double BLOCK_FACTOR = 0.5;
constexpr double BUFF_FACTOR = 1.25;
constexpr double FURY_PER_TURN = 0.2;

// Shares of the maximum HP.
constexpr double TICK_SHARE = 0.06;
constexpr double HEAL_SHARE = 0.3;
constexpr double HURT_SHARE = 0.7;
constexpr double FAVOURED_DEALS_AT_LEAST = 0.3;
constexpr double FAVOURED_TAKES_AT_MOST = 0.15;

std::int64_t atLeastOne(double amount) {
    // Even the weakest hit costs 1 HP, though survivable() may still lower that to 0.
    return std::max<std::int64_t>(std::llround(amount), 1);
}

double maxHp(const Fighter& fighter) {
    return static_cast<double>(fighter.pet.properties.maxHp);
}

double health(const Fighter* fighter) {
    return static_cast<double>(fighter->hp) / maxHp(*fighter);
}

std::int64_t healing(const Fighter& fighter, double share) {
    // Never more than is missing: at 170 of 200 HP a share of 0.3 heals 30, not 60. At full health
    // it is 0.
    return std::min(atLeastOne(maxHp(fighter) * share), fighter.pet.properties.maxHp - fighter.hp);
}

double baseDamage(const CombatProperties& source, const CombatProperties& target, Kind kind) {
    const auto against = [](std::int64_t attack, std::int64_t defence) {
        const auto value = static_cast<double>(attack);
        // Attack 80 against defence 60 gives 6400 / 140, about 45.7; equal values give half the
        // attack. The lower bound of 1 avoids a division by zero when both are 0.
        return value * value / std::max(value + static_cast<double>(defence), 1.0);
    };
    if (kind == Kind::PHYSICAL) return against(source.physicalAttack, target.physicalDefence);
    if (kind == Kind::MAGIC) return against(source.magicAttack, target.magicDefence);
    // An ultimate uses the best of the three attacks, so a pet without an ultimate attack of its
    // own still hits.
    return against(std::max({source.ultimateAttack, source.physicalAttack, source.magicAttack}),
                   target.ultimateDefence);
}

class Duel {
public:
    Duel(const BattleRules& rules, const LineUp& left, const LineUp& right, unsigned seed,
         BattleOutcome outcome)
        : _rules(rules), _outcome(outcome), _random(seed), _unit(0, left.name, right.name) {
        _fighters = _writer.enlist(0, left);
        std::ranges::copy(_writer.enlist(1, right), std::back_inserter(_fighters));
        // The sort is stable and the left side was enlisted first, so at equal speed the left side
        // acts first.
        std::ranges::stable_sort(_fighters, std::greater(), [](const Fighter* fighter) {
            return fighter->pet.properties.speed;
        });
    }

    nxq::Value fight() {
        for (_turn = 1; _turn <= turnLimit(); ++_turn) {
            for (Fighter* fighter : _fighters) {
                // Checked just before each action, since an earlier one in the same turn may have
                // felled this fighter or the last foe. It also means that targetsOf() has a foe to
                // choose from. Once one side is down, the remaining turns pass without rounds.
                if (fighter->standing() && !standing(1 - fighter->team).empty()) act(*fighter);
            }
        }
        _writer.addDuel(_unit, winner());
        return _writer.finish(winner());
    }

private:
    int turnLimit() const {
        return _outcome == BattleOutcome::NO_WINNER ? DRAWN_TURN_LIMIT : TURN_LIMIT;
    }

    bool favoured(int team) const {
        // With FAIR and NO_WINNER neither team is favoured.
        return _outcome == (team == 0 ? BattleOutcome::LEFT_WINS : BattleOutcome::RIGHT_WINS);
    }

    int winner() const {
        for (const int team : {0, 1}) {
            // A favoured team wins even if foes still stand at the turn limit. A fair fight has a
            // winner only when the other side is down.
            const bool alone = !standing(team).empty() && standing(1 - team).empty();
            if (favoured(team) || (alone && _outcome == BattleOutcome::FAIR)) return team;
        }
        return record::NO_WINNER;
    }

    /// Plain modulo, since the library's distributions differ between platforms.
    int percentile() { return static_cast<int>(_random() % 100); }

    Fighters select(auto condition) const {
        Fighters chosen;
        std::ranges::copy_if(_fighters, std::back_inserter(chosen), condition);
        return chosen;
    }

    Fighters standing(int team) const {
        return select([&](const Fighter* f) { return f->team == team && f->standing(); });
    }

    Fighters awaitingSummons(const Fighter& actor) const {
        return select([&](const Fighter* f) {
            return f->team == actor.team && f->hidden &&
                   f->pet.summonerPosition == actor.pet.position;
        });
    }

    bool under(const Fighter& fighter, Effect effect) const {
        return std::ranges::any_of(
            fighter.buffs, [&](const auto& buff) { return _rules.effectOf(buff.first) == effect; });
    }

    void act(Fighter& actor) {
        // Chosen before the buffs tick, because the round needs the skill's id from the start. The
        // targets are picked later, in perform(), from the HP left after the tick.
        const Skill skill = chooseSkill(actor);
        Round round(actor, skill.id);
        if (_turn == turnLimit()) round.markOverLimit();
        tickBuffs(round.own());
        // A harmful buff may just have felled the actor. The round is recorded all the same.
        if (actor.hp == 0 || under(actor, Effect::STUN)) {
            round.disable();
        } else {
            perform(round, skill);
        }
        // Must follow the check for a stun. A stun lasts one round, so expiring it earlier would
        // lift it before it had cost the fighter its action.
        expireBuffs(round.own());
        _unit.add(round);
    }

    /// A summoner summons first. A fighter whose own skills would do nothing casts plain magic.
    Skill chooseSkill(Fighter& actor) const {
        const Skill unique = _rules.skill(actor.pet.uniqueSkill);
        const Skill normal = _rules.skill(actor.pet.normalSkill);
        // Once the pets are out this list is empty, and a unique skill that summons has no
        // targets. useful() then turns it down and the normal skill gets its turn.
        if (!awaitingSummons(actor).empty()) {
            return unique.use == Use::SUMMON ? unique : _rules.skill(SUMMON_SKILL);
        }
        if (actor.power >= record::FULL_POWER && useful(actor, unique)) return unique;
        if (useful(actor, normal)) return normal;
        // familySkillId() raises the 0 to race type 1.
        const int raceType = actor.pet.raceTypes.empty() ? 0 : actor.pet.raceTypes.front();
        return _rules.skill(familySkillId(FamilySkill::REMOTE_MAGIC, raceType));
    }

    bool useful(Fighter& actor, const Skill& skill) const {
        // No targets means not useful. For a heal with a single target that target is the weakest
        // friend, so the skill is passed over when even that one has 70% of its HP or more.
        return std::ranges::any_of(targetsOf(actor, skill), [&](const Fighter* target) {
            if (skill.use == Use::HEAL) return health(target) < HURT_SHARE;
            if (skill.use == Use::BUFF) return skill.buff && !target->buffs.contains(skill.buff);
            return true;
        });
    }

    Fighters targetsOf(Fighter& actor, const Skill& skill) const {
        // The order of these tests matters. Summoning ignores the aim, and a heal that is for
        // neither the caster nor the team goes to one friend and never to foes. A buff with any
        // other aim does land on foes.
        if (skill.use == Use::SUMMON) return awaitingSummons(actor);
        if (skill.aim == Aim::SELF) return {&actor};
        Fighters friends = standing(actor.team);
        if (skill.aim == Aim::TEAM) return friends;
        if (skill.use == Use::HEAL) return {std::ranges::min(friends, {}, health)};

        Fighters foes = standing(1 - actor.team);
        if (skill.aim == Aim::ALL) return foes;
        Fighter* nearest = std::ranges::min(foes, {}, [&](const Fighter* foe) {
            // The distance in rows decides first, then the lower column: a foe in the actor's row
            // at column 3 comes before one a row away at column 1.
            return std::pair(std::abs(foe->row() - actor.row()), foe->column());
        });
        if (skill.aim == Aim::ONE) return {nearest};
        std::erase_if(foes, [&](const Fighter* foe) { return foe->column() != nearest->column(); });
        return foes;
    }

    void perform(Round& round, const Skill& skill) {
        Fighter& actor = round.own().fighter();
        // Only the unique skill at full power empties the bar. A unique summon cast earlier costs
        // nothing and earns power like any other action.
        const bool spends = skill.id == actor.pet.uniqueSkill && actor.power >= record::FULL_POWER;
        round.own().power(Phase::STRIKE, spends ? -actor.power : POWER_FOR_ACTING);
        // The list is fixed before the first blow. A close skill has one target, so no
        // counter-attack can fell the actor while others are still to be hit.
        for (Fighter* target : targetsOf(actor, skill)) {
            if (skill.use == Use::DAMAGE) {
                strike(round, *target, skill);
            } else {
                enchant(round.reach(*target), skill);
            }
        }
    }

    void enchant(Numbers& numbers, const Skill& skill) const {
        Fighter& target = numbers.fighter();
        // This is how a summoned pet enters the battle; from here on awaitingSummons() no longer
        // finds it.
        target.hidden = false;
        const std::int64_t gain = skill.use == Use::HEAL ? healing(target, HEAL_SHARE) : 0;
        if (gain > 0) numbers.hp(Phase::STRIKE, gain);
        layBuff(numbers, skill.buff);
    }

    /// A fighter that blocks a close attack and survives it strikes back.
    void strike(Round& round, Fighter& target, const Skill& skill) {
        Fighter& actor = round.own().fighter();
        const Blow blow = rollBlow(target);
        if (blow == Blow::MISSED || blow == Blow::IMMUNE) {
            // A missed or immune target loses no HP, gains no power and catches no buff.
            round.reach(target, blow);
            return;
        }
        // Worked out before the target is entered in the round, because reach() must be told
        // whether a counter-attack follows, and that depends on the target surviving this loss.
        const std::int64_t loss = damage(actor, target, skill, blow);
        const Skill answer = _rules.skill(target.pet.normalSkill);
        const bool strikesBack = skill.close && blow == Blow::BLOCKED && loss < target.hp &&
                                 answer.use == Use::DAMAGE && !under(target, Effect::STUN) &&
                                 !under(actor, Effect::IMMUNE);
        Numbers& numbers = round.reach(target, blow, strikesBack);
        numbers.hp(Phase::STRIKE, -loss);
        // A felled target leaves here, so it gains no power and catches no ailment.
        if (target.hp == 0) return dropBuffs(numbers);
        numbers.power(Phase::STRIKE, POWER_FOR_BEING_HIT);
        // The counter-attack is computed with the same blocked blow, so it is halved too. It lays
        // no buff on the actor.
        if (strikesBack) round.own().hp(Phase::COUNTER, -damage(target, actor, answer, blow));
        if (percentile() < AILMENT_CHANCE) layBuff(numbers, skill.buff);
    }

    Blow rollBlow(const Fighter& target) {
        if (under(target, Effect::IMMUNE)) return Blow::IMMUNE;
        // One roll decides among all results: 0 to 6 misses, 7 to 16 is blocked, 17 to 32 is
        // critical and 33 to 99 is a plain hit. An immune target uses up no roll.
        const int roll = percentile();
        if (roll < MISS_CHANCE) return Blow::MISSED;
        if (roll < MISS_CHANCE + BLOCK_CHANCE) return Blow::BLOCKED;
        return roll < MISS_CHANCE + BLOCK_CHANCE + CRITICAL_CHANCE ? Blow::CRITICAL : Blow::HIT;
    }

    std::int64_t damage(const Fighter& actor, const Fighter& target, const Skill& skill,
                        Blow blow) {
        double amount = baseDamage(actor.pet.properties, target.pet.properties, skill.kind);
        amount *= skill.kind == Kind::ULTIMATE ? ULTIMATE_STRENGTH : NORMAL_STRENGTH;
        amount *= _rules.restraint(actor.pet.raceTypes, target.pet.raceTypes);
        amount *=
            std::pow(BUFF_FACTOR, under(actor, Effect::STRENGTHEN) - under(actor, Effect::WEAKEN) +
                                      under(target, Effect::EXPOSE) - under(target, Effect::GUARD));
        if (skill.aim != Aim::ONE) amount *= SPREAD_FACTOR;
        // Applied before the critical, block, luck and fury factors, so these limits are not
        // final. A favoured target with 200 HP is held to 30 here, and a critical blow still makes
        // that 45.
        if (favoured(actor.team)) {
            amount = std::max(amount, maxHp(target) * FAVOURED_DEALS_AT_LEAST);
        } else if (favoured(target.team)) {
            amount = std::min(amount, maxHp(target) * FAVOURED_TAKES_AT_MOST);
        }
        if (blow == Blow::CRITICAL) amount *= CRITICAL_FACTOR;
        if (blow == Blow::BLOCKED) amount *= BLOCK_FACTOR;
        // From 0.9 up to 1.098. With a roll of 50 it is 1.0, and an amount of 50 on turn 3 becomes
        // 50 * 1.4 = 70.
        const double luck = 0.9 + percentile() / 500.0;
        return survivable(target, atLeastOne(amount * luck * (1 + FURY_PER_TURN * (_turn - 1))));
    }

    /// A side that must not lose never loses its last fighter.
    std::int64_t survivable(const Fighter& target, std::int64_t loss) const {
        const bool shielded = favoured(target.team) || _outcome == BattleOutcome::NO_WINNER;
        const bool last = standing(target.team).size() == 1;
        // With 40 HP left, a loss of 70 becomes 39. At 1 HP the loss is 0. Without a winner this
        // protects both sides.
        return shielded && last ? std::min(loss, target.hp - 1) : loss;
    }

    void layBuff(Numbers& numbers, int buff) const {
        // A buff that is already there is neither stacked nor renewed.
        if (buff == 0 || numbers.fighter().buffs.contains(buff)) return;
        numbers.addBuff(Phase::AFTER, buff,
                        _rules.effectOf(buff) == Effect::STUN ? 1 : BUFF_ROUNDS);
    }

    void tickBuffs(Numbers& own) const {
        const Fighter& actor = own.fighter();
        for (const auto& [buff, rounds] : actor.buffs) {
            std::int64_t change = 0;
            if (_rules.effectOf(buff) == Effect::MEND) change = healing(actor, TICK_SHARE);
            if (_rules.effectOf(buff) == Effect::HARM) {
                change = -survivable(actor, atLeastOne(maxHp(actor) * TICK_SHARE));
            }
            // The HP is checked for each buff, so a mending buff that comes after a fatal one does
            // not revive the actor.
            if (change != 0 && actor.hp > 0) own.hp(Phase::BEFORE, change, buff);
        }
    }

    static void expireBuffs(Numbers& own) {
        Fighter& actor = own.fighter();
        if (actor.hp == 0) return dropBuffs(own);
        // Collected first, because removing a buff changes the map that the loop walks through.
        std::vector<int> expired;
        for (auto& [buff, rounds] : actor.buffs) {
            if (--rounds == 0) expired.push_back(buff);
        }
        for (const int buff : expired) own.removeBuff(Phase::AFTER, buff);
    }

    static void dropBuffs(Numbers& numbers) {
        // A reference, not a copy: the loop ends because each removal shrinks this very map.
        const auto& buffs = numbers.fighter().buffs;
        while (!buffs.empty()) numbers.removeBuff(Phase::AFTER, buffs.begin()->first);
    }

    const BattleRules& _rules;
    BattleOutcome _outcome;
    std::mt19937 _random;
    record::Writer _writer;
    record::Unit _unit;
    /// Both teams, fastest first.
    Fighters _fighters;
    int _turn = 0;
};

}  // namespace

nxq::Value generateBattleRecord(const BattleRules& rules, const LineUp& left, LineUp right,
                                unsigned seed, BattleOutcome outcome) {
    // The client tells its side by the name, so a player who fights its own line-up needs a
    // different one on the right. The line-up was passed by value, which leaves the caller's
    // unchanged.
    if (right.name == left.name) right.name += "的镜像";
    return Duel(rules, left, right, seed, outcome).fight();
}

}  // namespace standin
