// Builds the numbers that float above fighters out of the battle sheet's pictures.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Context.h"
#include "engine/scene/Node.h"
#include "features/battle/record/RecordTypes.h"

namespace battle {

class BattleNumberUtil : public engine::Singleton<BattleNumberUtil> {
public:
    static constexpr std::string_view GAIN = "battle_blood_green";
    static constexpr std::string_view WEAK_LOSS = "battle_blood_gray";
    static constexpr std::string_view LOSS = "battle_blood_yellow";
    static constexpr std::string_view STRONG_LOSS = "battle_blood_red";
    static constexpr std::string_view POWER = "battle_vigour";
    /// The harm source whose icon leads every power number.
    static constexpr int POWER_ICON = 0;

    struct Look {
        /// One of the families above.
        std::string_view prefix;
        /// Moves every digit after the first, once.
        float gap = -2;
        bool critical = false;
        std::optional<int> harmSource = std::nullopt;
        bool flip = false;
        bool noSign = false;
    };

    engine::NodePtr genArtNum(Amount value, const Look& look) const;
};

}  // namespace battle
