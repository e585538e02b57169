// An amount of one material, and the goods text in which such amounts travel: "4:5:2#8:1:100" is
// two of item 5 and 100 gold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/material/MaterialTypeAndId.h"

namespace material {

class MaterialCommonData : public MaterialTypeAndId {
public:
    explicit MaterialCommonData(int type, int id = ABSENT, std::int64_t num = ABSENT)
        : MaterialTypeAndId(type, id), _num(num) {}

    /// One entry, whose id and number may be left out. None when a part is not an integer.
    static std::optional<MaterialCommonData> create(std::string_view entry);

    /// The readable entries in text order. None for an absent or empty text.
    static std::optional<std::vector<MaterialCommonData>> parseStrToArray(
        std::optional<std::string_view> goods);

    /// In a filed grant this is the pushed change, so it can be 0 or negative.
    std::int64_t getNum() const { return _num; }

    std::string toString() const;

    bool operator==(const MaterialCommonData&) const = default;

private:
    std::int64_t _num;
};

}  // namespace material
