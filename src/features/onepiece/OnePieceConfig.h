// The boats of the sea route. The figures are for display: the server charges and pays.
#pragma once

#include <array>
#include <string_view>

namespace onepiece {

struct BoatType {
    static constexpr int PENGUIN = 5;
    static constexpr int SWAN = 6;
    /// Cannot be robbed.
    static constexpr int GOLDEN_WHALE = 7;
    static constexpr int PIRATE_PENGUIN = 8;
    static constexpr int PIRATE_SWAN = 9;
};

struct BoatConfig {
    int type;
    std::string_view name;
    int need;
    int get;
    int rob;
    /// Whether `need` is in diamonds rather than gold.
    bool diamond;
    /// The name of its animation and of that one's folder.
    std::string_view movie;

    std::string_view currencyIcon() const {
        return diamond ? "icon_zuanshi.png" : "icon_jinbin.png";
    }
};

struct OnePieceConfig {
    /// The nominal seconds of a trip. The arrival itself is the server's to say.
    static constexpr int totalTime = 900;
    static constexpr int PIRATE_BOUNTY = 300;
    static constexpr std::string_view PIRATE_MOVIE = "boat_pirate";

    static constexpr std::array<BoatConfig, 5> configs{{
        {BoatType::PENGUIN, "企鹅号", 400, 1000, 50, false, "boat_1"},
        {BoatType::SWAN, "天鹅号", 800, 1600, 200, false, "boat_2"},
        {BoatType::GOLDEN_WHALE, "黄金巨鲸号", 15, 3200, 0, true, "boat_3"},
        {BoatType::PIRATE_PENGUIN, "海盗船", 400, 1000, 50, false, PIRATE_MOVIE},
        {BoatType::PIRATE_SWAN, "海盗船", 800, 1600, 200, false, PIRATE_MOVIE},
    }};

    /// Null, with an error in the log, for a type that has no row.
    static const BoatConfig* find(int type);
};

}  // namespace onepiece
