// The pack side of the service; "PetServiceStorage.cpp" has the storage and the moves.
#include "features/pet/PetService.h"

#include "features/pet/PetClient.h"
#include "features/pet/view/ShowChangeCommand.h"
#include "foundation/util/log.h"
#include "foundation/util/string.h"

namespace pet {

namespace {

Array<int> parseOrder(nxq::View message) {
    return util::string::splitToInt<int>(message["pps"], "#");
}

PetMap parsePets(nxq::View message) {
    PetMap pets;
    for (const nxq::View record : message["pl"].items()) {
        const PetPtr pet = Pet::parse(record);
        pets.push(pet->getId(), pet);
    }
    return pets;
}

}  // namespace

// The pack's parser is bound to this object because it also sets the follow id, the order and the
// capacity; the storage's parser only builds its lists.
PetService::PetService()
    : _pack(PetClient::sendLoadPetPackList, [this](nxq::View reply) { return fillPack(reply); }),
      _storage(PetClient::sendLoadPetStorageList, parseStorage),
      _petInfo(initPet()) {
    const auto follow = [this](std::string_view push, void (PetService::*handler)(nxq::View)) {
        message::helper::setExtendMessageHandler(push, guarded(std::bind_front(handler, this)));
    };
    follow(PetClient::onPetPropertyChanged, &PetService::onPetPropertyChanged);
    follow(PetClient::onPetPackChanged, &PetService::onPetPackChanged);
    follow(PetClient::onPetStorageChanged, &PetService::onPetStorageChanged);
}

// Without a callback this only asks for the load, which is how getMyPetById uses it.
void PetService::loadPets(Callback<const PetMap&> callback) {
    if (!callback) return _pack.load();
    _pack.get(std::move(callback));
}

// Replaces the order and the follow id together with the pets, so that all of them stem from the
// same reply. A reply without "ppc" keeps the earlier capacity.
PetMap PetService::fillPack(nxq::View reply) {
    _followPetId = reply["fpid"].integer();
    _packOrder = parseOrder(reply);
    _capacity = reply["ppc"].integer().value_or(_capacity);
    return parsePets(reply);
}

// Walks _packOrder and not the map, which gives the list its pack order; an id without a pet in
// the map is skipped. The filter and the callback are captured by value, since a load may end
// after this method has returned.
void PetService::selectPets(std::function<bool(const Pet&)> wanted, ListCallback callback) {
    loadPets([=, this](const PetMap& pack) {
        PetList pets;
        for (const int id : _packOrder) {
            if (const PetPtr pet = pack.get(id); pet && wanted(*pet)) pets.push_back(pet);
        }
        callback(pets);
    });
}

void PetService::getMyPets(ListCallback callback) {
    selectPets([](const Pet&) { return true; }, std::move(callback));
}

void PetService::getMyPetsUnderLevel(int level, ListCallback callback) {
    selectPets([=](const Pet& pet) { return pet.getLevel() < level; }, std::move(callback));
}

void PetService::getMyPetsCanAddLearn(int propertyId, ListCallback callback) {
    const auto canLearn = [=](const Pet& pet) {
        // Both limits are exclusive. A pet with 510 points in all is left out even with 0 in this
        // property, and so is one with 400 in all and 255 in this property.
        return pet.getAppTotal() < PetBattleProperty::learnMax &&
               pet.getAppPropertyByKey(propertyId) < PetBattleProperty::everLearnMax;
    };
    selectPets(canLearn, std::move(callback));
}

void PetService::getMyPetsCanAddGenius(int grade, ListCallback callback) {
    selectPets([=](const Pet& pet) { return pet.getGift() < grade; }, std::move(callback));
}

void PetService::getMyPetUpLearn(int propertyId, int value, ListCallback callback) {
    selectPets([=](const Pet& pet) { return pet.getAppPropertyByKey(propertyId) > value; },
               std::move(callback));
}

void PetService::getMyPetsByRaceId(std::vector<int> raceIds, std::optional<int> maxLevel,
                                   ListCallback callback) {
    loadPets([=](const PetMap& pack) {
        PetList pets;
        // The outer loop runs over the races, so pets come grouped in the order asked for, and a
        // race id given twice lists its pets twice.
        for (const int raceId : raceIds) {
            for (const auto& [id, pet] : pack) {
                if (pet->getRaceId() == raceId && pet->getLevel() <= maxLevel.value_or(MAX_LEVEL))
                    pets.push_back(pet);
            }
        }
        callback(pets);
    });
}

void PetService::getMyPetByPetId(int petId, Callback<const PetPtr&> callback) {
    loadPets([=](const PetMap& pack) { callback(pack.get(petId)); });
}

PetPtr PetService::getMyPetById(int petId) {
    const PetMap* pack = _pack.peek();
    if (!pack) {
        loadPets();
        return nullptr;
    }
    if (!pack->contains(petId)) util::log::warn("error petId:", petId);
    return pack->get(petId);
}

bool PetService::packIsFull() const {
    const PetMap* pack = _pack.peek();
    // A pack of exactly _capacity pets is full. setPetToPack goes ahead only when this is false
    // and relacePackPet only when it is true.
    return pack && pack->size() >= _capacity;
}

void PetService::setPetFollow(int petId, Reply callback) {
    if (petId == _followPetId) return refuse(callback);
    PetClient::sendSetPetFollow(petId, [=, this](nxq::View reply) {
        // The server's answer decides who follows, and it is in place before the callback runs.
        updateFollowId(reply["fpid"].integer());
        callback(reply);
    });
}

void PetService::getFollowPetId(Callback<FollowId> callback) {
    // The follow id arrives with the pack's reply, so the pack has to be loaded first.
    loadPets([=, this] { callback(_followPetId); });
}

void PetService::updateFollowId(FollowId petId) {
    // The event is built before the field is set, because it needs the old id beside the new one.
    bus().dispatchEvent(FollowPetChangeEvent(_followPetId, petId));
    _followPetId = petId;
}

void PetService::onPetPropertyChanged(nxq::View push) {
    for (const nxq::View record : push["pl"].items()) {
        // Looked up again for each record, because listeners of the previous event have run in
        // between.
        const PetMap* pack = _pack.peek();
        const auto id = record["id"].integer();
        const PetPtr pet = pack && id ? pack->get(*id) : nullptr;
        if (!pet) continue;
        // The pet is changed in place, so everyone who shares this pointer sees the new values.
        // Records for pets outside the pack are skipped.
        pet->update(record);
        bus().dispatchEvent(PetUpdateEvent(pet));
    }
}

// The push brings the whole order and the pets to add. With 11#12#13 held, an order of 11#13#14
// adds 14 with index 3, its place in the new order, and then removes 12 with index 2, its place in
// the old one.
void PetService::onPetPackChanged(nxq::View push) {
    const Array<int> order = parseOrder(push);
    const PetMap arrivals = parsePets(push);
    for (int index = 0; const int id : order) {
        ++index;
        if (const PetMap* pack = _pack.peek(); pack && !pack->contains(id))
            announce(addToPack(id, arrivals.get(id), index));
    }
    // Loops over a copy, so a listener that changes _packOrder cannot upset the iteration.
    for (int index = 0; const int id : Array(_packOrder)) {
        ++index;
        if (order.indexOf(id) < 0) announce(removeFromPack(id, index));
    }
    _packOrder = order;
}

// Changes the map alone and leaves _packOrder to the caller. The event is returned, not sent, so
// that a move can finish its other changes before it announces them.
auto PetService::addToPack(int petId, const PetPtr& pet, int index) -> Change<PackUpdateEvent> {
    PetMap* pack = _pack.peek();
    if (!pack || !pet) return std::nullopt;
    pack->push(petId, pet);
    return PackUpdateEvent(Reason::ADDED, pet, index);
}

// Like addToPack, leaves _packOrder alone. The index only goes into the event, so the caller must
// work it out before the order changes.
auto PetService::removeFromPack(int petId, int index) -> Change<PackUpdateEvent> {
    PetMap* pack = _pack.peek();
    if (!pack) return std::nullopt;
    if (const PetPtr pet = pack->remove(petId)) return PackUpdateEvent(Reason::REMOVED, pet, index);
    util::log::warn("the pack does not hold pet", petId);
    return std::nullopt;
}

void PetService::showPetChange(nxq::View record) {
    runCommand<ShowChangeCommand>(Params().set(PN_CHANGE, record.raw()));
}

}  // namespace pet
