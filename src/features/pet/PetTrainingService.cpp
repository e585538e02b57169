/*
 * Forwards training requests to the client and does the remaining work when the reply arrives.
 * Both ways into training share one reply wrapper, which ends in an event that carries the new
 * entry; the way back has its own handler, whose event carries only the pet id. Capacity and
 * entries are both read from the reply of the viewing request, so one request can serve both.
 */
#include "features/pet/PetTrainingService.h"

#include "features/pet/PetClient.h"
#include "features/pet/PetService.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"
#include "foundation/util/string.h"

namespace pet {

namespace {

constexpr int RESULT_TRAINING_FULL = 40;
constexpr int CLOSED_PLACE = -1;

// Deals with the follower before it fires the event, so listeners run after that update. Without
// an entry, neither happens.
void announceEntry(nxq::View record) {
    if (!record.present()) return util::log::warn("a training reply lacks its entry");
    const auto entry = PetTrainingSimpleInfo::parse(record);
    PetTrainingService::updateFollowId(entry);
    bus().dispatchEvent(PetTrainingChangeEvent(entry));
}

// The caller's callback is moved into the wrapper, because the reply comes after the request has
// returned. It sees the raw reply before the message box and the event.
Reply onSentToTrain(Reply callback) {
    return [callback = std::move(callback)](nxq::View reply) {
        callback(reply);
        const auto result = reply["r"].integer();
        if (result == RESULT_TRAINING_FULL) uihelper::createMessageBox("可以锻炼的宠物数量已满");
        if (message::succeeded(reply)) announceEntry(reply["pl"].at(0));
    };
}

}  // namespace

void PetTrainingService::getTrainPetData(Reply callback) {
    PetTrainingClient::viewOwnTrainingInfo(std::move(callback));
}

void PetTrainingService::getTrainPetList(Callback<const Entries&> callback) {
    // The list is a temporary that ends with this call, so a callback that keeps it must copy it.
    getTrainPetData([=](nxq::View reply) { callback(_getTrainPetList(reply)); });
}

PetTrainingService::Entries PetTrainingService::_getTrainPetList(nxq::View reply) {
    Entries entries;
    for (const nxq::View record : reply["pl"].items())
        entries.push_back(PetTrainingSimpleInfo::parse(record));
    return entries;
}

std::optional<int> PetTrainingService::_getTrainFormationCapacity(nxq::View reply) {
    if (!reply["tps"].present()) return std::nullopt;
    const auto places = util::string::splitToInt(reply["tps"], "#");
    // "0#12#-1" splits into three places, one of them closed, which gives 2.
    return static_cast<int>(std::ssize(places) - std::ranges::count(places, CLOSED_PLACE));
}

void PetTrainingService::setTrainingFormation(int formationId, Reply callback) {
    // Registered before the request goes out, so that the reply finds its handler.
    message::helper::setExtendMessageHandler(PetTrainingClient::cmdSetTrainingFormation,
                                             std::move(callback));
    PetTrainingClient::setTrainingFormation(formationId);
}

void PetTrainingService::setPackPetToTrain(int petId, Reply callback) {
    PetTrainingClient::setPackPetTraining(petId, onSentToTrain(std::move(callback)));
}

void PetTrainingService::setStoragePetToTrain(int petId, Reply callback) {
    PetTrainingClient::setStoragePetTraining(petId, onSentToTrain(std::move(callback)));
}

void PetTrainingService::getBackPetFromTrain(int petId, bool showChange, Reply callback) {
    PetTrainingClient::getBackPetFromTrain(petId, [=](nxq::View reply) {
        callback(reply);
        const nxq::View change = reply["p"];
        // A reply without "r" does not count as refused. A refusal that still brings a change
        // record in "p" goes on to the event as well.
        const bool refused = reply["r"].present() && !message::succeeded(reply);
        if (refused && !change.present()) return;
        if (showChange && change.present()) PetService::showPetChange(change);
        bus().dispatchEvent(PetTrainingChangeEvent(petId));
    });
}

void PetTrainingService::updateFollowId(const PetTrainingSimpleInfo& entry) {
    // Only the pet that follows right now is affected; sending another one to train leaves the
    // follower alone.
    if (PetService::_getFollowPetId() == entry.getId())
        PetService::getInstance().updateFollowId(std::nullopt);
}

}  // namespace pet
