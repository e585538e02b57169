/*
 * Holds the kinds of pets read from the data table, and reckons each pet's properties, power and
 * level from its state. `Roster` is filled first, and each pet points to its kind there.
 * Properties and power are worked out on every call from level, gift, stone and learned points, so
 * they need no update when one of these changes. `Power` keeps the parts of the sum, which
 * `record` sends along with the total.
 */
#include "standin/features/pet/Pet.h"

#include <numeric>

#include "standin/Packed.h"

namespace standin {

namespace {

using Properties = Pet::Properties;

/// What ten levels add, by job. Heroes and summoners grow like the plain job of their kind.
constexpr Properties CLAW{520, 150, 62, 60, 55, 160, 58, 34};
constexpr Properties MAGE{480, 60, 52, 155, 68, 165, 60, 30};
constexpr Properties ARCHER{470, 145, 54, 70, 56, 155, 55, 38};
constexpr Properties HEALER{560, 55, 60, 125, 72, 120, 66, 28};
constexpr Properties BALANCED{580, 120, 68, 120, 68, 135, 68, 29};
constexpr Properties TANK{760, 100, 90, 55, 82, 105, 84, 20};
// Indexed by job less 1, so the order matters: jobs 7 to 10 reuse the growth of claw, mage, archer
// and mage.
constexpr Properties GROWTH[] = {CLAW, MAGE, ARCHER, HEALER, BALANCED,
                                 TANK, CLAW, MAGE,   ARCHER, MAGE};

// The level at which each slot opens: at level 30 the first two are open and the third is not.
constexpr int STAR_GOD_SLOT_LEVELS[] = {0, 20, 50};
constexpr int POWER_PER_STAR_GOD_LEVEL = 45;

/// Up to eight for each property, scattered a little about the pet's aptitude.
Properties aptitudeStars(const Pet& pet) {
    Properties stars;
    // Depends only on gift, race and position, so every call gives the same stars. Gift 3 and race
    // 10 give 5, 4, 6 and then repeat.
    for (int i = 0; int& count : stars) count = pet.gift + 1 + (pet.kind->raceId + i++ * 5) % 3;
    return stars;
}

/// Stones are numbered by quality, then by the property that they raise, then by the one that they
/// lower.
Properties stoneEffect(const Pet& pet) {
    constexpr int PROPERTIES = 7;
    // 42, since each of the seven properties can be paired with the six others.
    constexpr int PER_QUALITY = PROPERTIES * (PROPERTIES - 1);
    constexpr std::array RAISED_BY{300, 500, 800};
    constexpr int LOWERED_BY = 300;

    Properties effect{};
    // Stone 0 means none and becomes -1 here. Numbers outside 1 to 126 have no effect.
    const int index = pet.guardStone - 1;
    if (index < 0 || index >= PER_QUALITY * std::ssize(RAISED_BY)) return effect;
    // Stone 50 has index 49, so it is of the second quality, with `raised` 1 and `other` 1.
    const int raised = index % PER_QUALITY / (PROPERTIES - 1);
    const int other = index % (PROPERTIES - 1);
    // Steps over the raised property, so that no stone lowers what it raises. For stone 50,
    // `other` 1 becomes 2.
    const int lowered = other < raised ? other : other + 1;
    // The full amount is reached at level 100. At level 50, a stone of the second quality raises
    // by 250 and lowers by 150.
    const auto atLevel = [&](int most) { return (most * pet.level + 99) / 100; };
    // Their order begins with the physical attack and ends with the hit points.
    effect[(raised + 1) % PROPERTIES] = atLevel(RAISED_BY[index / PER_QUALITY]);
    effect[(lowered + 1) % PROPERTIES] = -atLevel(LOWERED_BY);
    return effect;
}

std::string starGodSlots(const Pet& pet) {
    // Stored slots are sent as they are; the defaults by level apply only when there are none.
    if (!pet.starGods.empty()) return pet.starGods;
    std::vector<int> slots;
    for (const int level : STAR_GOD_SLOT_LEVELS) slots.push_back(pet.level >= level ? 0 : -1);
    return packed(slots);
}

// `Pet::power` and `Pet::record` both build this, so the power they report is the same.
struct Power {
    explicit Power(const Pet& pet)
        : level(100 + pet.level * (44 + 6 * pet.kind->rarity)),
          gift(pet.gift * (20 + 2 * pet.level)),
          learned(std::accumulate(pet.learned.begin(), pet.learned.end(), 0)),
          stone(std::ranges::max(stoneEffect(pet))) {
        for (const std::string& slot : piecesOf(pet.starGods, '#')) {
            // A filled slot is two numbers, the second being the level: "5:3" adds 135. A slot of
            // one number, such as 0 or -1, adds nothing.
            const auto parts = numbersIn(slot, ':');
            if (parts.size() == 2) starGods += POWER_PER_STAR_GOD_LEVEL * parts[1];
        }
    }

    int total() const { return level + gift + learned + stone + starGods; }

    int level;
    int gift;
    int learned;
    int stone;
    int starGods = 0;
};

}  // namespace

Roster::Roster(World& world) {
    for (const nxq::Row& row : world.table("data/pets.tsv")) {
        const auto types = numbersIn(row.text("Att"), ',');
        // The values must follow the order of PetKind's fields. Pets keep pointers to these
        // entries, so the list must not grow once there are pets.
        _kinds.push_back({row.integer("RaceId"), row.text("Name"), types, row.integer("Job"),
                          row.integer("Rare"), row.integer("NorSkill"), row.integer("UltSkill"),
                          row.integer("HeroSkill")});
    }
}

const PetKind& Roster::kind(int raceId) const {
    // If a race were listed twice, the first entry would be used.
    const auto found = std::ranges::find(_kinds, raceId, &PetKind::raceId);
    if (found == _kinds.end()) throw std::runtime_error(fmt::format("no pet of race {}", raceId));
    return *found;
}

Pet::Pet(World& world, int raceId, int level, int id)
    : id(id), kind(&world.state<Roster>().kind(raceId)), name(kind->name), level(level) {}

// The other constructor runs first, so `name` and `gift` already hold their defaults when the
// entry leaves them out.
Pet::Pet(World& world, View entry)
    : Pet(world, entry["race"].integer().value(), entry["level"].integer().value(),
          entry["id"].integer().value_or(0)) {
    name = entry["name"].text().value_or(name);
    exp = entry["exp"].int64().value_or(0);
    gift = entry["gift"].integer().value_or(gift);
    elite = entry["elite"].truthy();
    guardStone = entry["stone"].integer().value_or(0);
    starGods = entry["starGods"].text().value_or("");
    for (std::size_t i = 0; i < learned.size(); ++i)
        learned[i] = entry["learned"].at(i).integer().value_or(0);
    // What follows is only for a pet with a summoned one, which is built the same way from its own
    // entry.
    if (!entry["summons"].present()) return;
    summoned = std::make_shared<Pet>(world, entry["summons"]);
    // Marks the pet as summoned: training refuses it, and the team's power looks up its share by
    // the summoner's race.
    summoned->summonerId = id;
    summoned->summonerRaceId = kind->raceId;
}

Properties Pet::properties() const {
    // The remainder keeps the index in range, so job 11 would grow like job 1.
    const Properties& growth = GROWTH[(kind->job - 1) % std::size(GROWTH)];
    const Properties stars = aptitudeStars(*this);
    const Properties stone = stoneEffect(*this);
    Properties values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Rarity 2 and five stars give 110 percent.
        const int percent = 90 + 5 * kind->rarity + 2 * stars[i];
        // The 1000 stands for ten levels times 100 percent. Claw hit points at level 15 and 110
        // percent are 520 * 20 * 110 / 1000 = 1144. Multiplying first keeps the precision, and
        // learned points and the stone are added unscaled.
        values[i] = growth[i] * (level + 5) * percent / 1000 + learned[i] + stone[i];
    }
    return values;
}

int Pet::power() const {
    return Power(*this).total();
}

Value Pet::addExp(std::int64_t amount) {
    const int oldLevel = level;
    // One gain can bring several levels, each taking its cost off `exp`: if the next two cost 100
    // and 150, then 260 raise the pet twice and leave 10.
    exp += amount;
    while (level < MAX_LEVEL && exp >= expOfLevel(level)) exp -= expOfLevel(level++);
    // At the highest level nothing is saved up, so any surplus is dropped.
    if (level == MAX_LEVEL) exp = 0;
    // `ge` is the whole amount given, even if part of it was dropped, and `ne` is what the new
    // level still needs.
    return {{"n", name},   {"fr", kind->raceId}, {"lvo", oldLevel},
            {"lv", level}, {"ge", amount},       {"ne", missingExp()}};
}

Value Pet::record() const {
    const Properties values = properties();
    const Power parts(*this);
    Value fields{{"id", id},
                 {"r", kind->raceId},
                 {"fr", kind->raceId},
                 {"n", name},
                 {"lv", level},
                 {"ce", exp},
                 {"ne", missingExp()},
                 {"chp", values[HP]},
                 {"s", values[SPEED]},
                 {"gt", gift},
                 {"pr", rank()},
                 {"ss", packed(aptitudeStars(*this))},
                 {"fp", packed(values)},
                 {"lp", packed(learned)},
                 {"ns", kind->normalSkill},
                 {"us", kind->ultimateSkill},
                 {"hs", kind->heroSkill},
                 {"gs", guardStone},
                 {"sgs", starGodSlots(*this)},
                 {"sgp", parts.starGods},
                 {"zdl", parts.total()}};
    // The parts of `zdl`, taken from the same `Power`, so they add up to it.
    fields["czdlv"] = {{"lv", parts.level},
                       {"iv", parts.gift},
                       {"lav", parts.learned},
                       {"gsv", parts.stone},
                       {"sgv", parts.starGods}};
    // The summoned pet's whole record is nested, and that one names its summoner in turn.
    if (summoned) fields["sppl"] = summoned->record();
    if (summonerId > 0) fields.update({{"srpi", summonerId}, {"srri", summonerRaceId}});
    return fields;
}

Value Pet::storageEntry() const {
    constexpr std::int64_t FIRST_OBTAINED = 1'700'000'000'000;
    // Each id is an hour later than the one before, so the times differ from pet to pet and stay
    // the same on every call.
    return {{"id", id},     {"ri", kind->raceId}, {"fr", kind->raceId},
            {"n", name},    {"lv", level},        {"gd", FIRST_OBTAINED + Millis(id * 1h).count()},
            {"pr", rank()}, {"srpi", summonerId}, {"sdpi", summoned ? summoned->id : -1}};
}

}  // namespace standin
