/*
 * Shows the badge if the account has not joined, and on start gives a fresh manager the callback
 * that takes the icon away.
 */
#include "features/survey/SurveyActivity.h"

#include "features/survey/SurveyManager.h"
#include "features/survey/SurveyService.h"

namespace survey {

void SurveyActivity::_onStart() {
    SurveyService::getInstance().hasJoined(guarded([this](bool joined) {
        if (!joined) _icon.setPrompt(true);
    }));
    _icon.setEnabled(true);
}

void SurveyActivity::_start() {
    // Any reply ends the offer on this screen, a refusal too.
    std::make_shared<SurveyManager>([icon = _icon](nxq::View) {
        OneTimeOffer::leaveHud(icon);
    })->start();
    _icon.setEnabled(true);
}

void SurveyValidor::valid(Callback<bool> callback) {
    // Joined means the icon is no longer valid, so the answer is inverted.
    SurveyService::getInstance().hasJoined([callback](bool joined) { callback(!joined); });
}

}  // namespace survey
