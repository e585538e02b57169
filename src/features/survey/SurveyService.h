// Whether the player has taken part in the survey, the answers given so far, and their sending.
#pragma once

#include <string>
#include <vector>

#include "connection/cache/caches.h"
#include "engine/Context.h"
#include "features/survey/OneTimeOffer.h"
#include "foundation/common/Guard.h"
#include "native/Value.h"

namespace survey {

/// The positions of the chosen answers, from 1: one for a single choice, in the order of ticking
/// for a multiple one.
using Answer = std::vector<int>;

class SurveyService : public engine::Singleton<SurveyService>, Guarded {
public:
    static constexpr std::string_view FLAG_FILE = "survey.bin";

    SurveyService();

    void hasJoined(Callback<bool> callback) { _offer.hasJoined(std::move(callback)); }

    /// The next question's. Answers that another user gave are forgotten first.
    void answer(Answer entry);
    /// The number of answers that the logged-in user has given in this run.
    int getStep();

    /// Sends the answers, and on success remembers that the account has taken part and shows the
    /// reward. The callback gets any reply.
    void finish(Callback<nxq::View> callback);
    /// All questions are answered, but no finish has succeeded.
    bool isFinishDue();

    /// "2#1#3,1" for the single answers 2 and 1 and the ticks 3 and 1.
    static std::string answerText(const std::vector<Answer>& answers);

private:
    std::vector<Answer>& answers();
    void onFinished(int rewardKey, nxq::View reply);

    OneTimeOffer _offer;
    ForUser<std::vector<Answer>> _answers;
};

}  // namespace survey
