/*
 * Reads the week's state and then the month's, raises the prompt and opens the screen if either
 * sign-in is open, and follows sign events until both flags are set.
 */
#include "features/sign/SignActivity.h"

#include "features/sign/SignService.h"

namespace sign {

void SignActivity::_create(const ActivityParam& /*param*/) {
    _onSign = bus().addEventListener(SignEvent::SIGN, this, &SignActivity::onSign);
}

void SignActivity::_onStart() {
    auto& service = SignService::getInstance();
    service.getSignInfo(guarded([this, &service](const SignInfo& week) {
        _daySigned = week.hasSign();
        service.getMonthSignInfo(guarded([this](const MonthSignInfo& month) {
            _monthSigned = month.todayGainPrize();
            // The month tab comes first only when the week is signed and the month is not; with
            // both open it is the day tab.
            _tab = _daySigned && !_monthSigned ? SignPanel::Tab::MONTH : SignPanel::Tab::DAY;
            if (_daySigned && _monthSigned) return;
            _icon.updateIcon(IconState::prompt);
            start();
        }));
    }));
}

void SignActivity::_start() {
    openPanel<SignPanel>({.showCloseButton = true}, _tab);
}

void SignActivity::destory() {
    _onSign.reset();
    AbstractActivity::destory();
}

void SignActivity::onSign(const SignEvent& event) {
    // An event carries one key, so it sets one flag and leaves the other as it was.
    if (event.isDaySigned()) _daySigned = true;
    if (event.isMonthSigned()) _monthSigned = true;
    if (!_daySigned || !_monthSigned) return;
    _icon.updateIcon(IconState::finish);
    _onSign.reset();
}

}  // namespace sign
