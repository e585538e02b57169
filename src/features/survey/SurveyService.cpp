/*
 * Collects the answers per user, turns them into one text for the server and settles the reward.
 * The manager adds answers one at a time and reads their number as its place in the survey, so the
 * list must grow by one entry per question.
 */
#include "features/survey/SurveyService.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "features/material/AmountUpdateService.h"
#include "features/material/Gain.h"
#include "features/survey/SurveyClient.h"
#include "features/survey/SurveyConfig.h"
#include "foundation/dialog/modal.h"

namespace survey {

SurveyService::SurveyService()
    : _offer(FLAG_FILE, SurveyConfig::surveyId, SurveyClient::getInfo,
             [](nxq::View reply) { return reply["hs"].truthy(); }) {}

void SurveyService::answer(Answer entry) {
    answers().push_back(std::move(entry));
}

int SurveyService::getStep() {
    return static_cast<int>(answers().size());
}

void SurveyService::finish(Callback<nxq::View> callback) {
    // The same key goes out with the request and later finds the reward, so it is taken once and
    // kept for the reply.
    const int key = material::AmountUpdateService::getInstance().getServerMaterialKey();
    const auto onReply = [this, key, callback = std::move(callback)](nxq::View reply) {
        // Runs first, so that the offer is already remembered when the callback is called.
        onFinished(key, reply);
        callback(reply);
    };
    // No indicator shows, but touches wait for the reply: a tap on the icon meanwhile would send
    // the answers again.
    SurveyClient::finish(SurveyConfig::surveyId, answerText(answers()), key,
                         guarded(modal::holdBusy(), onReply));
}

bool SurveyService::isFinishDue() {
    return getStep() >= std::ssize(SurveyConfig::questions) && !_offer.isTaken();
}

std::string SurveyService::answerText(const std::vector<Answer>& answers) {
    std::vector<std::string> entries;
    entries.reserve(answers.size());
    for (const Answer& entry : answers) entries.push_back(fmt::format("{}", fmt::join(entry, ",")));
    return fmt::format("{}", fmt::join(entries, "#"));
}

std::vector<Answer>& SurveyService::answers() {
    // Without a list for this user an empty one is put in place, so the reference is valid and
    // `answer` changes the stored list.
    if (!_answers.get()) _answers.put({});
    return *_answers.get();
}

void SurveyService::onFinished(int rewardKey, nxq::View reply) {
    if (!message::succeeded(reply)) return;
    _offer.remember();
    material::Gain::showBonus(rewardKey);
}

}  // namespace survey
