// The requests of the survey.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "connection/message/request.h"

namespace survey {

struct SurveyClient : message::Client<Extension::NewTempActivityExtension> {
    /// `hs`: the account has finished the survey.
    static constexpr std::string_view GET_INFO = "90_199_0";
    /// `r` 1: the answers are in, and the reward comes under the key.
    static constexpr std::string_view FINISH = "90_199_1";

    static void getInfo(Reply reply) { request(GET_INFO, {}, std::move(reply)); }

    static void finish(int si, std::string p, int ci, Reply reply) {
        request(FINISH, {{"si", si}, {"p", std::move(p)}, {"ci", ci}}, std::move(reply));
    }
};

}  // namespace survey
