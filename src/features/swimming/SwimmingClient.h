// The requests of the swimming extension.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "connection/message/request.h"

namespace swimming {

struct SwimmingClient : message::Client<Extension::SwimmingExtension> {
    /// A push: `at` seconds are left, and the pet has gained `ge`.
    static constexpr std::string_view onGainExperience = "31_9";
    /// Refuses a join when the day's play time is used up.
    static constexpr int RESULT_TIRED = 3;

    static std::string codeOf(nxq::View reply) { return reply["r"].text().value_or(""); }

    static void getInitInfo(Reply reply) { request("31_1", {}, std::move(reply)); }

    static void buySwimmingClothes(int suit, Reply reply) {
        request("31_2", {{"sc", suit}}, std::move(reply));
    }

    static void buyDrinks(Reply reply = nullptr) { request("31_3", {}, std::move(reply)); }
    static void buyTime(Reply reply = nullptr) { request("31_4", {}, std::move(reply)); }

    static void joinSwimming(int suit, Reply reply) {
        request("31_5", {{"sc", suit}}, std::move(reply));
    }

    static void leaveSwimming(Reply reply = nullptr) { request("31_6", {}, std::move(reply)); }

    static void chooseSwimmingClothes(int suit, Reply reply = nullptr) {
        request("31_7", {{"sc", suit}}, std::move(reply));
    }
};

}  // namespace swimming
