// One pet, and the rules that give it its values. A scripted opponent needs no account:
//
//     const Pet boss(world, 1483, 60);
#pragma once

#include <array>
#include <memory>

#include "standin/World.h"

namespace standin {

/// A row of "data/pets.tsv".
struct PetKind {
    int raceId;
    std::string name;
    /// Battle race-type ids.
    std::vector<int> raceTypes;
    int job;
    int rarity;
    int normalSkill;
    int ultimateSkill;
    /// 0 for none.
    int heroSkill;
};

/// Shared state: `world.state<Roster>()`.
class Roster {
public:
    explicit Roster(World& world);

    /// In the order of the file.
    const std::vector<PetKind>& kinds() const { return _kinds; }
    /// Throws for an unknown race.
    const PetKind& kind(int raceId) const;

private:
    std::vector<PetKind> _kinds;
};

struct Pet {
    static constexpr int MAX_LEVEL = 100;
    static constexpr int MAX_GIFT = 5;

    /// Indexes of `Properties`: the property ids less 1.
    enum Property {
        HP,
        PHYSICAL_ATTACK,
        PHYSICAL_DEFENCE,
        MAGIC_ATTACK,
        MAGIC_DEFENCE,
        ULTIMATE_ATTACK,
        ULTIMATE_DEFENCE,
        SPEED,
    };
    using Properties = std::array<int, SPEED + 1>;

    enum class Place { PACK, STORAGE, RELEASED, TRAINING };

    Pet(World& world, int raceId, int level, int id = 0);
    /// From a scenario: `race` and `level`, and perhaps `id`, `name`, `exp`, `gift`, `elite`,
    /// `learned`, `stone`, `starGods` and `summons`, which is another such entry.
    Pet(World& world, View entry);

    /// With all that adds to them.
    Properties properties() const;
    int power() const;

    /// All the exp between a level and the next.
    static std::int64_t expOfLevel(int level) { return 100 + 20 * level + 2 * level * level; }
    std::int64_t missingExp() const { return level < MAX_LEVEL ? expOfLevel(level) - exp : 0; }
    /// Gives the change record that the level pop-up shows. It pushes nothing: see `Pets::addExp`.
    Value addExp(std::int64_t amount);

    Value record() const;
    Value storageEntry() const;
    int rank() const { return elite ? 2 : 1; }

    int id;
    const PetKind* kind;
    std::string name;
    int level;
    /// Within the level.
    std::int64_t exp = 0;
    /// The aptitude, from 0.
    int gift = 2;
    Properties learned{};
    int guardStone = 0;
    /// As on the wire; when empty, the slots that the level has opened, with nothing in them.
    std::string starGods;
    bool elite = false;
    Place place = Place::PACK;
    std::shared_ptr<Pet> summoned;
    int summonerId = -1;
    int summonerRaceId = -1;
};

}  // namespace standin
