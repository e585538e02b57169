// Opens the screen that fits the state of the swim.
#pragma once

#include <array>
#include <string_view>

namespace swimming {

constexpr std::string_view NO_TIME_LEFT = "今天你已经没有游泳时间啦！";

struct SwimmingManager {
    static constexpr std::array pngs{
        "activity/swimming/swimming1.png",       "activity/swimming/swimming2.png",
        "activity/swimming/swimming3.png",       "activity/swimming/swimming4.png",
        "activity/swimming/cloth_1/cloth_1.png", "activity/swimming/cloth_2/cloth_2.png",
        "activity/swimming/cloth_3/cloth_3.png", "activity/swimming/cloth_4/cloth_4.png",
        "activity/swimming/exp/swim_exp.png",    "activity/swimming/swimpet/swimpet.png"};

    static void showMainPanel();
    static void removeTexture();
    /// The client and the manager keep nothing between openings, so only the pictures go.
    static void dispose() { removeTexture(); }
};

}  // namespace swimming
