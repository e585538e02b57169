// One challenger on the arena's main screen, and the five places where they stand.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "features/arena/ArenaInfo.h"

namespace arena {

struct ChallengerPlace {
    std::string_view img;
    engine::Vec2 position;
};

/// From the best rank.
inline constexpr std::array<ChallengerPlace, 5> ChallengerPosiontion{{
    {"arena/luopo_hong.png", {498, 471}},
    {"arena/luopo_huang.png", {848, 471}},
    {"arena/luopo_lan.png", {319, 172}},
    {"arena/luopo_lv.png", {669, 172}},
    {"arena/luopo_zui.png", {1019, 172}},
}};

class ArenaChallengerPanel : public engine::Node {
public:
    using OnTap = std::function<void(const Challenger&)>;

    ArenaChallengerPanel(const ChallengerPlace& place, Challenger challenger, OnTap onTap)
        : _place(place), _challenger(std::move(challenger)), _onTap(std::move(onTap)) {}

private:
    void init() override;

    ChallengerPlace _place;
    Challenger _challenger;
    OnTap _onTap;
};

}  // namespace arena
