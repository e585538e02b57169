// The two numbers that name a material: its type, and its id within that type.
#pragma once

#include <string>

namespace material {

class Material;

class MaterialTypeAndId {
public:
    static constexpr int ABSENT = -1;

    explicit MaterialTypeAndId(int type, int id = ABSENT) : _type(type), _id(id) {}

    int getType() const { return _type; }
    int getId() const { return _id; }

    /// The catalogue entry. Null when the type has no service, or its catalogue lacks the id.
    const Material* getMaterial() const;
    /// Empty without an entry.
    std::string getName() const;

    bool operator==(const MaterialTypeAndId&) const = default;

private:
    int _type;
    int _id;
};

}  // namespace material
