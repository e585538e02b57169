// Star gods: pieces in a pet's three slots, each of which adds to one battle value.
#pragma once

#include <cstdint>
#include <string>

#include "features/material/UserMaterial.h"
#include "foundation/resource/DataTable.h"
#include "native/Value.h"

namespace material {

class StarGod : public Material {
public:
    explicit StarGod(const DataTable::Row& row);

    int getStarGodType() const { return _starGodType; }
    int getQuality() const { return _quality; }
    /// A template, with "#L#" for the level and "#V#" for the amount.
    const std::string& getInfo() const { return _info; }

private:
    int _starGodType;
    int _quality;
    std::string _info;
};

/// The first eight are the pet's battle properties, by the same ids.
struct StarGodEffectPropertyType {
    static constexpr int MAXHP = 1;
    static constexpr int PHYSICALATTACK = 2;
    static constexpr int PHYSICALDEFENCE = 3;
    static constexpr int MAGICATTACK = 4;
    static constexpr int MAGICDEFENCE = 5;
    static constexpr int ULTIMATEATTACK = 6;
    static constexpr int ULTIMATEDEFENCE = 7;
    static constexpr int SPEED = 8;
    static constexpr int FIRSTVIGOUR = 9;
    static constexpr int MISS = 10;
    static constexpr int HIT = 11;
    static constexpr int BLOCK = 12;
    static constexpr int REDUCE_BLOCK = 13;
    static constexpr int BLAST = 14;
    static constexpr int REDUCE_BLAST = 15;
    static constexpr int BLAST_DAMAGE = 16;
};

struct StarGodEffect {
    int property;
    /// Points up to `FIRSTVIGOUR`, and a fraction for the rates after it.
    double effect;

    int getProperty() const { return property; }
    double getEffect() const { return effect; }
    bool operator==(const StarGodEffect&) const = default;
};

/// One piece that the player owns.
class UserStarGod : public UserMaterial {
public:
    UserStarGod(MaterialPtr entry, nxq::View row);

    /// Takes the values that the row has.
    void update(nxq::View row);

    /// The piece's own id, not that of the catalogue.
    int getId() const { return _id; }
    int getLevel() const { return _level; }
    std::int64_t getCurExp() const { return _curExp; }
    std::int64_t getExpAtNextLevel() const { return _expAtNextLevel; }
    nxq::View getPlace() const { return _place; }
    std::string getInfo() const;

private:
    int _id;
    int _level = 0;
    std::int64_t _curExp = 0;
    std::int64_t _expAtNextLevel = 0;
    nxq::Value _place;
};

}  // namespace material
