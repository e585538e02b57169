// A stone that a pet wears: it raises one battle property and lowers another, by amounts that grow
// with the pet's level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "features/material/MaterialService.h"

namespace material {

class GuardStone : public Material {
public:
    struct Change {
        int property;
        /// The amount at level 100.
        int maximum;
    };

    GuardStone(Fields fields, int quality, Change add, Change reduce)
        : Material(std::move(fields)), _qualityLevel(quality), _add(add), _reduce(reduce) {}

    /// 1 green, 2 blue or 3 purple.
    int getQualityLevel() const { return _qualityLevel; }
    engine::Color getColor() const;
    std::string_view getIconFrame() const;

    int getAddPropertyType() const { return _add.property; }
    int getRedeucePropertyType() const { return _reduce.property; }
    std::string getAddPropertyName() const;
    std::string getReducePropertyName() const;
    std::int64_t getAddPropertyValue(int petLevel) const { return amountAt(_add, petLevel); }
    std::int64_t getReducePropertyValue(int petLevel) const { return amountAt(_reduce, petLevel); }

private:
    static std::int64_t amountAt(Change change, std::int64_t level) {
        return (change.maximum * level + 99) / 100;
    }

    int _qualityLevel;
    Change _add;
    Change _reduce;
};

struct UserGuardStone : UserMaterial {
    using UserMaterial::UserMaterial;
};

struct GuardStoneConfig {
    /// A stone for each quality and each ordered pair of properties, numbered from 1.
    static Catalogue build();
};

}  // namespace material
