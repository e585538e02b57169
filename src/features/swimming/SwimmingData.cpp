/*
 * Keeps the state of the swim in step with the server and the pet's other uses. The constructor
 * subscribes to pushes, lost connections and pet events for the life of the singleton; their
 * handlers change the fields and announce the result on the swimming hub. The screens call
 * `onJoined` and `onLeft` after the server's reply.
 */
#include "features/swimming/SwimmingData.h"

#include <algorithm>
#include <cmath>

#include "features/pet/events.h"
#include "features/swimming/SwimmingClient.h"

namespace swimming {

namespace {

void dispatch(const SwimmingEvent& event) {
    SwimmingEventDispatcher::getInstance().dispatchEvent(event);
}

}  // namespace

SwimmingData::SwimmingData() {
    namespace helper = message::helper;
    using namespace pet;

    keep(helper::scopedExtendMessageHandler(SwimmingClient::onGainExperience,
                                            [this](nxq::View push) { onGainExperience(push); }));
    for (const auto notice :
         {helper::ONLINE_STATE_CHANGED_LOGOUT, helper::ONLINE_STATE_CHANGED_KICKOUT})
        keep(helper::addSocketEventHandler(notice, [this] { onConnectionLost(); }));

    // This handler passes the swimming pet's own number, so a change of the following pet ends a
    // running swim whichever pet is chosen.
    keep(bus().addEventListener(FollowPetChangeEvent::CHANGE, [this] { onPetTaken(_swimPetId); }));
    keep(bus().addEventListener(PetTrainingChangeEvent::_ON_PET_TRAINING_CHANGE,
                                [this](const PetTrainingChangeEvent& event) {
                                    if (event.isAdd()) onPetTaken(event.getPetId());
                                }));
    keep(bus().addEventListener(
        PackUpdateEvent::_ON_PACK_UPDATE,
        [this](const PackUpdateEvent& event) { onPetTaken(event.getPet()->getId()); }));
}

void SwimmingData::initData(nxq::View reply) {
    _isInit = true;
    _availableTime = reply["at"].int64().value_or(0);
    _totalTime = reply["dtcst"].int64();
    // One bit per suit, the lowest for suit 1: a value of 5 is binary 101 and means that suits 1
    // and 3 are owned.
    _boughtClothIds = bit::toWord(reply["asc"].number().value_or(0));
    _doubleExp = reply["de"].raw();
    _canBuyTime = reply["cbt"].raw();
}

int SwimmingData::percentOfDay(std::int64_t seconds) const {
    const auto total = static_cast<double>(_totalTime.value_or(0));
    if (total <= 0) return 0;
    // Of 3600 seconds, 100 are 2.8 percent and give 3. Rounding up keeps a single remaining second
    // from showing as 0.
    const double percent = std::ceil(static_cast<double>(seconds) * 100 / total);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void SwimmingData::onJoined(int suit, int petId) {
    // Suit and pet are set before the announcement, because the event carries the pet's number.
    _swimClothId = suit;
    _swimPetId = petId;
    _isSwimming = true;
    sendStartSwimming();
    _isInit = true;
}

void SwimmingData::onLeft(std::int64_t secondsLeft) {
    sendEndSwimming();
    _availableTime = secondsLeft;
    _isSwimming = false;
}

void SwimmingData::announce(SwimmingEvent::Name name) const {
    dispatch(SwimmingEvent(name, Params().set(SwimmingEvent::PET_ID, _swimPetId)));
}

void SwimmingData::onGainExperience(nxq::View push) {
    // A push without `at` leaves the known time as it is.
    _availableTime = push["at"].int64().value_or(_availableTime);
    if (_availableTime == 0) {
        _isSwimming = false;
        sendEndSwimming();
    }
    const std::int64_t exp = push["ge"].int64().value_or(0);
    dispatch(SwimmingEvent(SwimmingEvent::GAIN_EXPERIENCE, Params().set(SwimmingEvent::EXP, exp)));
}

void SwimmingData::onPetTaken(int petId) {
    if (!_isSwimming || petId != _swimPetId) return;
    reset();
    SwimmingClient::leaveSwimming();
}

void SwimmingData::onConnectionLost() {
    reset();
    dispatch(SwimmingEvent(SwimmingEvent::LOGOUT));
}

void SwimmingData::reset() {
    // Announced before the pet's number is cleared, or listeners would be told of pet 0.
    sendEndSwimming();
    _isSwimming = false;
    _swimClothId = 0;
    _swimPetId = 0;
    // Makes the next opening ask the server again.
    _isInit = false;
}

}  // namespace swimming
