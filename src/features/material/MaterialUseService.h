// Which materials can be used on a pet, and how: the rules of "data/item_uses.tsv".
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/Context.h"

namespace material {

/// Each has a use dialog of its own, which the props screen chooses.
enum class UseType {
    /// The parameter is the fruit's strength, which only the server reads.
    EXP_FRUIT = 1,
    /// The parameter is the highest level.
    LIMIT_LEVEL_FRUIT = 2,
    /// The parameter is the genius grade that a pet reaches.
    GENIUS_ITEM = 3,
    /// For these two the parameter is a battle property.
    LEARN_ITEM = 4,
    FORGET_ITEM = 5,
};

struct MaterialUseDefine {
    int materialType;
    int id;
    UseType useType;
    double useParam;

    UseType getUseType() const { return useType; }
    double getParam() const { return useParam; }
    bool operator==(const MaterialUseDefine&) const = default;
};

class MaterialUseService : public engine::Singleton<MaterialUseService> {
public:
    MaterialUseService();

    /// None for a material that cannot be used.
    std::optional<MaterialUseDefine> getMaterialUseDefine(int materialType, int id) const;

private:
    std::map<std::pair<int, int>, MaterialUseDefine> _rules;
};

}  // namespace material
