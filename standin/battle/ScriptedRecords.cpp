/*
 * Plays scripted fights through the record writer: most losses are fixed numbers, while HP, power
 * and buffs carry over from round to round. The attack helpers change both fighters at once and
 * return the round, which must go into a unit before the next is made. One record is a long duel
 * whose steps build on the state left by earlier ones, another spreads bouts over three lines, and
 * the last two have no rounds at all.
 */
#include "standin/battle/ScriptedRecords.h"

#include "standin/battle/RecordWriter.h"

namespace standin {
namespace {

using record::Blow;
using record::Fighter;
using record::Round;
using record::Unit;
using record::Writer;
using enum record::Phase;

enum RaceType {
    GRASS = 2,
    WATER = 3,
    FIRE = 4,
    GOD_GRASS = 21,
    GOD_WATER,
    GOD_FIRE,
    GOD_DARK,
    GOD_LIGHT
};

enum SkillId {
    HEAL = 120001,
    CHEER = 130001,
    GOLDEN_BELL = 230003,
    SUMMON = 240001,
    DARK_MOVIE = 201346,
    LIGHT_MOVIE = 201351,
};

// No buff may have id 0, which Numbers takes to mean that a change has no buff behind it.
enum BuffId {
    BURN = 1,
    POISON = 3,
    BLIND = 5,
    STUN = 8,
    ATTACK_UP = 11,
    WAR_SOUL = 21,
    IMMUNITY = 28,
    THORNS = 41,
    SILENT_POWER = 50,
};

constexpr int LEVEL = 60;
constexpr int HERO_SKILL = 301148;

Combatant brawler(int position, int raceId, RaceType type) {
    return wildCombatant(position, raceId, type, LEVEL);
}

Combatant caster(int position, int raceId, RaceType type) {
    Combatant pet = brawler(position, raceId, type);
    pet.normalSkill = familySkillId(FamilySkill::REMOTE_MAGIC, type);
    pet.uniqueSkill = familySkillId(FamilySkill::REMOTE_ULTIMATE, type);
    return pet;
}

Combatant withUnique(SkillId skill, Combatant pet) {
    pet.uniqueSkill = skill;
    return pet;
}

// A position other than 0 makes the fighter start hidden, until Numbers::summon() clears that.
Combatant summonedBy(int summonerPosition, Combatant pet) {
    pet.summonerPosition = summonerPosition;
    return pet;
}

LineUp player(std::string name, std::vector<Combatant> pets, bool ai = false) {
    const auto battlePower = 2400 * std::ssize(pets);
    return {.name = std::move(name),
            .ai = ai,
            .formationId = 9,
            .formationLevel = 10,
            .heroSkillId = HERO_SKILL,
            .battlePower = battlePower,
            .pets = std::move(pets)};
}

/// Keeps the user's name apart from a scripted one.
std::string otherThan(const std::string& user, const std::string& name) {
    return name == user ? name + "二号" : name;
}

// The actor gains 30 power even if the blow misses, the target 15 only for a real loss. Starting
// from 40, two attacks bring an actor to 100.
Round attack(Fighter& actor, Fighter& target, std::int64_t loss, Blow blow = Blow::HIT) {
    Round round(actor, actor.pet.normalSkill);
    round.own().power(STRIKE, 30);
    record::Numbers& numbers = round.reach(target, blow);
    if (loss > 0) numbers.hp(STRIKE, -loss).power(STRIKE, 15);
    return round;
}

Round counteredAttack(Fighter& actor, Fighter& target, Blow blow) {
    Round round(actor, actor.pet.normalSkill);
    round.reach(target, blow, true).hp(STRIKE, -95).power(COUNTER, 15);
    round.own().power(STRIKE, 30).hp(COUNTER, -140);
    return round;
}

// Fills power up to 100 if it is short, then spends all of it, even beyond 100. At 70 the record
// gets a gain of 30 BEFORE and a loss of 100 on STRIKE.
Round ultimate(Fighter& actor) {
    Round round(actor, actor.pet.uniqueSkill);
    if (const std::int64_t lack = record::FULL_POWER - actor.power; lack > 0) {
        round.own().power(BEFORE, lack, SILENT_POWER);
    }
    round.own().power(STRIKE, -actor.power);
    return round;
}

class Showcase {
public:
    explicit Showcase(const std::string& user)
        : _rival(otherThan(user, "演武教官")),
          _left(_writer.enlist(
              0, player(user, {brawler(2, 3, FIRE), caster(4, 1241, GOD_WATER),
                               caster(6, 1393, GOD_GRASS), summonedBy(6, brawler(3, 2, FIRE))}))),
          _right(
              _writer.enlist(1, player(_rival, {brawler(2, 4, GRASS), caster(4, 1279, WATER),
                                                withUnique(DARK_MOVIE, caster(5, 1346, GOD_DARK)),
                                                summonedBy(5, caster(3, 1280, GOD_FIRE))}))),
          _unit(0, user, _rival) {}

    nxq::Value write() {
        // Starting buffs come before the first round, or startWithBuff() would also list buffs
        // gained in between.
        _writer.startWithBuff(_hero, WAR_SOUL);
        _writer.startWithBuff(_guard, THORNS);
        blows();
        buffs();
        summons();
        fallAndRevival();
        finale();
        _writer.addDuel(_unit, 0);
        return _writer.finish(0);
    }

private:
    void blows() {
        _unit.add(attack(_hero, _guard, 260));
        _unit.add(attack(_mage, _healer, 180));
        _unit.add(attack(_guard, _hero, 0, Blow::MISSED));
        _unit.add(attack(_healer, _mage, 0, Blow::MISSED));
        _unit.add(attack(_summoner, _boss, 420, Blow::CRITICAL));
        _unit.add(counteredAttack(_guard, _hero, Blow::BLOCKED));
        _unit.add(counteredAttack(_hero, _mage, Blow::BLOCKED));
    }

    void buffs() {
        Round cheer(_healer, CHEER);
        // The familiar is left out, being still hidden. The healer is both actor and target, so
        // its own buff is noted among the targets.
        for (Fighter* ally : {&_hero, &_healer, &_summoner}) {
            cheer.reach(*ally).addBuff(AFTER, ATTACK_UP);
        }
        _unit.add(cheer);

        Round shield(_boss, GOLDEN_BELL);
        shield.reach(_boss).addBuff(AFTER, IMMUNITY);
        _unit.add(shield);
        _unit.add(attack(_hero, _boss, 0, Blow::IMMUNE));

        Round ailments = ultimate(_summoner);
        ailments.reach(_guard).hp(STRIKE, -150).addBuff(AFTER, STUN).removeBuff(AFTER, THORNS);
        ailments.reach(_mage).hp(STRIKE, -210).addBuff(AFTER, POISON).addBuff(AFTER, BLIND);
        _unit.add(ailments);

        Round stunned(_guard, _guard.pet.normalSkill);
        // Gives the round a "ses" of -1. It has no targets, and the stun goes at its end.
        stunned.disable();
        stunned.own().removeBuff(AFTER, STUN);
        _unit.add(stunned);
    }

    void summons() {
        Round call(_summoner, SUMMON);
        call.reach(_familiar);
        _unit.add(call);

        Round poisoned(_mage, _mage.pet.normalSkill);
        // Poison works before the blow, taking the mage from 85 power to 75; the buff itself is
        // removed only afterwards.
        poisoned.own().hp(BEFORE, -70, POISON).power(BEFORE, -10, POISON);
        poisoned.own().removeBuff(BEFORE, BLIND).removeBuff(AFTER, POISON).summon(AFTER, _minion);
        poisoned.reach(_familiar).hp(STRIKE, -330);
        _unit.add(poisoned);
    }

    void fallAndRevival() {
        Round eclipse = ultimate(_boss);
        eclipse.own().removeBuff(BEFORE, IMMUNITY);
        // Taking exactly the HP left brings the hero to 0. This round must be added before the
        // revival, or its final HP would read 800.
        eclipse.reach(_hero, Blow::CRITICAL).hp(STRIKE, -_hero.hp).removeBuff(AFTER, WAR_SOUL);
        eclipse.reach(_healer).hp(STRIKE, -310);
        eclipse.reach(_summoner).hp(STRIKE, -290).addBuff(AFTER, BURN);
        _unit.add(eclipse);

        Round revival(_healer, HEAL);
        revival.reach(_hero).hp(STRIKE, 800);
        revival.reach(_summoner).hp(STRIKE, 200).removeBuff(AFTER, BURN);
        _unit.add(revival);
    }

    void finale() {
        Round awakening = attack(_hero, _guard, _guard.hp, Blow::CRITICAL);
        // The new unique skill must be in place before ultimate(_hero) below, which reads it from
        // the pet.
        awakening.own().transform(AFTER, withUnique(LIGHT_MOVIE, caster(2, 1483, GOD_LIGHT)));
        // Only the limit rises to 1600; HP stays at the 800 from the revival.
        awakening.own().setMaxHp(AFTER, 1600);
        _unit.add(awakening);
        _unit.add(attack(_minion, _hero, 160));

        // The hero has 190 power by now, so nothing is filled up and the whole 190 is spent.
        Round judgement = ultimate(_hero);
        for (Fighter* foe : {&_mage, &_boss, &_minion}) judgement.reach(*foe).hp(STRIKE, -1888);
        _unit.add(judgement);
    }

    // Members are initialized in this order: the writer must exist before the line-ups are
    // enlisted, and _left and _right before the references below look into them.
    Writer _writer;
    std::string _rival;
    std::vector<Fighter*> _left;
    std::vector<Fighter*> _right;
    Unit _unit;
    // These indices hold only while enlist() keeps all four pets, so each position must be on the
    // grid and used once per side.
    Fighter& _hero = *_left[0];
    Fighter& _healer = *_left[1];
    Fighter& _summoner = *_left[2];
    Fighter& _familiar = *_left[3];
    Fighter& _guard = *_right[0];
    Fighter& _mage = *_right[1];
    Fighter& _boss = *_right[2];
    Fighter& _minion = *_right[3];
};

/// Blows in turn, of which the left fighter's last one defeats the right.
Unit bout(int line, Fighter& left, Fighter& right, int exchanges) {
    Unit unit(line, left.player, right.player);
    for (int exchange = 0; exchange < exchanges; ++exchange) {
        unit.add(attack(left, right, 240 + 17 * line));
        unit.add(attack(right, left, 130 + 11 * line));
    }
    unit.add(attack(left, right, right.hp, Blow::CRITICAL));
    return unit;
}

}  // namespace

nxq::Value showcaseRecord(const std::string& user) {
    return Showcase(user).write();
}

nxq::Value threeLineRecord(const std::string& user) {
    Writer writer;
    // Each fighter is a player of its own, so positions may repeat between them. front() relies on
    // enlist() accepting the pet, which holds for positions 1 to 9.
    const auto solo = [&](int team, const std::string& name, Combatant pet) -> Fighter& {
        return *writer.enlist(team, player(name, {std::move(pet)}, name != user)).front();
    };
    Fighter& leader = solo(0, user, brawler(1, 3, FIRE));
    Fighter& second = solo(0, otherThan(user, "巡林员"), caster(2, 1241, GOD_WATER));
    Fighter& third = solo(0, otherThan(user, "小猎手"), brawler(3, 1280, GOD_FIRE));
    Fighter& scout = solo(1, otherThan(user, "野怪斥候"), brawler(1, 4, GRASS));
    Fighter& chief = solo(1, otherThan(user, "野怪头目"), caster(2, 1346, GOD_DARK));
    Fighter& sentry = solo(1, otherThan(user, "野怪哨兵"), caster(3, 1279, WATER));
    Fighter& reserve = solo(1, otherThan(user, "野怪援兵"), brawler(4, 2, FIRE));

    writer.add(bout(0, leader, scout, 1));
    writer.add(bout(1, second, chief, 4));
    writer.add(bout(2, third, sentry, 2));
    // The leader comes in with 130 HP lost and 115 power from its first bout. The scout's removal
    // and the leader's move come ahead of the rounds.
    writer.add(bout(0, leader, reserve, 1).remove(1, scout.player).move(0, user, 0, 1));
    // Line 2 is free long before the chief's fight on line 1 is over.
    writer.add(Unit(2).remove(1, sentry.player).remove(1, chief.player));
    // Needs a unit of its own, as a removal in the bout's unit would come before its rounds.
    writer.add(Unit(0).remove(1, reserve.player));
    return writer.finish(0);
}

// Both players are enlisted but no unit is added, so "fr" is empty while "win" still names team 0.
nxq::Value emptyFlowRecord(const std::string& user) {
    Writer writer;
    writer.enlist(0, player(user, {brawler(5, 3, FIRE)}));
    writer.enlist(1, player(otherThan(user, "稻草人"), {brawler(5, 4, GRASS)}));
    return writer.finish(0);
}

nxq::Value malformedRecord(const std::string& user) {
    nxq::Value record = emptyFlowRecord(user);
    // Index 1 is the second team, so only team 0 is left in "or".
    record["or"]["team"].erase(1);
    return record;
}

}  // namespace standin
