/*
 * Runs the screen of a swim in progress. `show` builds the panel and starts a one-second timer,
 * and each tick draws the clock and the bar from `_secondsLeft` before counting down. Experience
 * events renew that count and float the gain over the pet. The stop button ends the swim through
 * the server, a logout event just closes the screen, and running out of time closes it once the
 * player confirms a message.
 */
#include "features/swimming/view/SwimPanel.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "features/battle/avatar/BattleAvatarCard.h"
#include "features/pet/PetService.h"
#include "features/swimming/SwimmingClient.h"
#include "features/swimming/SwimmingData.h"
#include "features/swimming/SwimmingManager.h"
#include "features/task/DiamondTaskConfig.h"
#include "features/task/TaskManager.h"
#include "foundation/NumberUtil.h"
#include "foundation/resource/ResLoader.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/ccfix.h"
#include "foundation/util/string.h"
#include "foundation/util/timer.h"

namespace swimming {

using namespace engine::action;

namespace {

constexpr engine::Vec2 RIPPLES_POSITION{0, 5};
constexpr engine::Vec2 EXP_POSITION{0, 100};
constexpr float EXP_SPACING = 2;

// One round goes 10 up, 10 down, another 10 down and 10 up again, in 1.6 seconds. It ends at the
// height where it began, so the endless repeat does not make the pet drift.
engine::Action bob() {
    const engine::Action up = moveBy(0.4s, {0, 10});
    return repeatForever(sequence(up, up.reverse(), up.reverse(), up));
}

}  // namespace

void SwimPanel::show() {
    // Has to come before `tick`, which draws into the `_view` that `init` sets.
    modal::create(shared_from_this(), {.showCloseButton = true});
    _secondsLeft = SwimmingData::getInstance().availableTime();
    // Set before the first `tick`, because that call may already reset it: with 1 second or less
    // left, the message comes up at once and no timer may start after it.
    _timer = util::timer::every(1s, [this] { tick(); });
    tick();
}

void SwimPanel::init() {
    task::TaskManager::getInstance().finishDiamondTask(task::DiamondTaskConfig::SWIMMING);

    _view = &loadLayout("activity/swimming/swimpanel.csb");
    util::ccfix::addWidgetClickEventListener(
        _view->child<engine::Widget>("btnStop"), [this](engine::Widget& button) {
            // Taken off before the request goes out, so a second tap cannot send another one.
            util::ccfix::removeWidgetClickEventListener(button);
            stop();
        });
    if (const auto cloth = ResLoader::loadCSBAnimation(
            fmt::format("activity/swimming/cloth_{0}/cloth_{0}.csb", _suit))) {
        _view->child("cloth_container").addChild(cloth);
    }
    pet::PetService::getInstance().getMyPetByPetId(
        _petId, guarded([this](const pet::PetPtr& pet) { showSwimmer(pet); }));

    auto& hub = SwimmingEventDispatcher::getInstance();
    keep(hub.addEventListener(SwimmingEvent::GAIN_EXPERIENCE, [this](const SwimmingEvent& event) {
        // Between events the count runs on its own; taking the time afresh here keeps it from
        // straying from the shared data.
        _secondsLeft = SwimmingData::getInstance().availableTime();
        showExperience(event.getParams()->get(SwimmingEvent::EXP));
    }));
    keep(hub.addEventListener(SwimmingEvent::LOGOUT, [this] { close(); }));
}

void SwimPanel::dispose(bool /*closedByButton*/) {
    // The timer's callback captures `this` and draws into `_view`, so it must not outlive the
    // panel.
    _timer.reset();
    SwimmingManager::dispose();
}

/// The pack may no longer hold the pet; the water still shows.
void SwimPanel::showSwimmer(const pet::PetPtr& pet) {
    engine::Node& water = _view->child("pet_container");
    if (pet) {
        auto& card = water.add<battle::BattleAvatarCard>(pet->getRaceId());
        card.setName("card");
        card.runAction(bob());
    }
    if (const auto ripples = ResLoader::loadCSBAnimation("activity/swimming/swimpet/swimpet.csb")) {
        water.addChild(ripples).setPosition(RIPPLES_POSITION);
    }
}

void SwimPanel::tick() {
    _view->child<engine::Label>("txtTime").setString(util::string::minutesAndSeconds(_secondsLeft));
    _view->child<engine::LoadingBar>("loading").setPercent(
        static_cast<float>(SwimmingData::getInstance().percentOfDay(_secondsLeft)));
    // The label shows the value before this step: 90 is drawn and 89 kept. The last value drawn is
    // therefore 1, together with the message.
    if (--_secondsLeft > 0) return;

    // Without this, every further second would raise another message, as the count stays at or
    // below 0.
    _timer.reset();
    uihelper::createMessageBox(NO_TIME_LEFT, {.ok = guarded([this] { close(); })});
}

void SwimPanel::showExperience(std::int64_t exp) {
    engine::Node& number = _view->child("pet_container")
                               .addChild(NumberUtil::getInstance().genArtNum(
                                   "activity/swimming/exp/swim_exp.plist", "swim_exp", exp,
                                   EXP_SPACING, /*noSign=*/false));
    number.setPosition(EXP_POSITION);
    // The number rises 30 while it grows, rests for 0.1 seconds and removes itself, so gains do
    // not pile up in the container.
    number.runAction(
        sequence(parallel(moveBy(0.3s, {0, 30}), scaleTo(0.3s, 1.1f)), delay(0.1s), removeSelf()));
}

void SwimPanel::stop() {
    SwimmingClient::leaveSwimming(
        guarded(modal::holdLoading(), [this](nxq::View reply) { onStopped(reply); }));
}

void SwimPanel::onStopped(nxq::View reply) {
    // A refusal leaves the panel open and the count-down running.
    if (!message::succeeded(reply)) {
        uihelper::createMessageBox("离开游泳失败" + SwimmingClient::codeOf(reply));
        return;
    }
    auto& data = SwimmingData::getInstance();
    // Where the reply carries no usable "at", the time already known stands in for it.
    data.onLeft(reply["at"].int64().value_or(data.availableTime()));
    close();
}

}  // namespace swimming
