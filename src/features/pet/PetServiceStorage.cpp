// The storage side of the service. A move is sent as the pack order that it should lead to, and the
// client applies the reply itself: no push follows.
#include "features/pet/PetClient.h"
#include "features/pet/PetService.h"
#include "foundation/util/log.h"

namespace pet {

namespace {

StorageTab tabOf(bool elite) {
    return elite ? StorageTab::ELITE : StorageTab::NORMAL;
}

// Keyed by the id in the record, which is how removeFromStorage finds an entry later.
StorageLists::Entries parseEntries(nxq::View records) {
    StorageLists::Entries entries;
    for (const nxq::View record : records.items()) {
        const auto entry = PetStorageInfo::parseInfo(record);
        entries.push(entry->getId(), entry);
    }
    return entries;
}

/// The pet that a move has brought into the pack.
PetPtr parseArrival(nxq::View reply) {
    // Only the first record counts. On null the callers leave the storage as it is, since the
    // pet's rank is what tells them the tab.
    if (const nxq::View record = reply["pl"].at(0); record.present()) return Pet::parse(record);
    util::log::warn("a move's reply lacks the pet that came into the pack");
    return nullptr;
}

}  // namespace

void PetService::getStoragePets(Callback<const StorageListsPtr&> callback) {
    _storage.get(std::move(callback));
}

// The lists sit behind one shared pointer, and addToStorage and removeFromStorage edit them in
// place instead of building new ones.
std::shared_ptr<StorageLists> PetService::parseStorage(nxq::View reply) {
    return std::make_shared<StorageLists>(StorageLists{.es = parseEntries(reply["es"]),
                                                       .ns = parseEntries(reply["ns"]),
                                                       .rb = parseEntries(reply["rb"])});
}

// Here "pl" lists what enters the storage, with its id under "id", and "plo" what leaves it, with
// its id under "pi". In a move's reply it is the other way round: "pl" has the pet for the pack
// and "plo" the entry for the storage.
void PetService::onPetStorageChanged(nxq::View push) {
    const auto tab = [](nxq::View record) { return tabOf(record["pr"].integer() != RANK_NORMAL); };
    for (const nxq::View record : push["pl"].items())
        announce(addToStorage(record["id"].integer().value_or(0), record, tab(record)));
    for (const nxq::View record : push["plo"].items())
        announce(removeFromStorage(record["pi"].integer().value_or(0), tab(record)));
}

// Each move loads the pack first: an order built from a stale one would store the pets it omits.

void PetService::setPetToStorage(int petId, Reply callback) {
    loadPets([=, this] {
        // The id is taken out of a copy, so a refusal leaves _packOrder as it was. Storing 12 from
        // 11#12#13 sends 11#13.
        Array<int> order = _packOrder;
        order.remove(petId);
        const auto onSuccess = [=, this](nxq::View reply) {
            onStored(petId, reply);
            callback(reply);
        };
        sendMove(order, onSuccess, callback);
    });
}

void PetService::setPetToPack(int petId, Reply callback) {
    loadPets([=, this] {
        if (packIsFull()) return refuse(callback);
        const auto onSuccess = [=, this](nxq::View reply) { onTakenOut(petId, reply, callback); };
        // The new pet goes last: 14 joining 11#12 sends 11#12#14.
        sendMove(_packOrder.concat({petId}), onSuccess, callback);
    });
}

void PetService::relacePackPet(int storedId, int packId, Reply callback) {
    loadPets([=, this] {
        // A swap is only for a full pack; with a place free, setPetToPack does the work.
        if (!packIsFull()) return refuse(callback);
        std::vector<int> order = _packOrder.getArr();
        // The stored pet takes the exact place of the other: 20 for 12 turns 11#12#13 into
        // 11#20#13.
        std::ranges::replace(order, packId, storedId);
        const auto onSuccess = [=, this](nxq::View reply) {
            onSwapped(storedId, packId, reply, callback);
        };
        sendMove(order, onSuccess, callback);
    });
}

// Exactly one of the two callbacks runs. The moves pass the caller's own callback as onRefusal, so
// a refusal reaches the caller without any change to the pack or the storage.
void PetService::sendMove(const Array<int>& order, Reply onSuccess, Reply onRefusal) {
    PetClient::sendSetPetPackSequence(order.join("#"), [=](nxq::View reply) {
        (message::succeeded(reply) ? onSuccess : onRefusal)(reply);
    });
}

void PetService::onStored(int petId, nxq::View reply) {
    // The order gives up the id first and yields its former position for the event; 0 stands for
    // an id that it did not hold.
    const auto place = _packOrder.remove(petId);
    const auto left = removeFromPack(petId, place ? place->position : 0);
    const nxq::View entry = reply["plo"].at(0);
    // The pet just removed knows its rank. The entry's "pr" is asked only when the pack did not
    // hold the pet.
    const bool elite = left ? left->getPet()->isElite() : entry["pr"].integer() == RANK_ELITE;
    announce(addToStorage(petId, entry, tabOf(elite)));
    if (petId == _followPetId) updateFollowId(std::nullopt);
    // Told last, so that by then the pet is in the storage lists, if these are held, and no longer
    // follows.
    announce(left);
}

void PetService::onTakenOut(int petId, nxq::View reply, const Reply& callback) {
    const PetPtr pet = parseArrival(reply);
    // The rank of the arrived pet tells which tab it lay in.
    const auto takenOut = pet ? removeFromStorage(petId, tabOf(pet->isElite())) : std::nullopt;
    const auto came = appendToPack(petId, pet);
    callback(reply);
    announce(came, takenOut);
}

auto PetService::appendToPack(int petId, const PetPtr& pet) -> Change<PackUpdateEvent> {
    // The result of push serves as the event's index, so the id joins the order before the pet
    // joins the map. An id already in the order changes neither.
    if (_packOrder.indexOf(petId) < 0) return addToPack(petId, pet, _packOrder.push(petId));
    util::log::warn("the pack already holds pet", petId);
    return std::nullopt;
}

void PetService::onSwapped(int storedId, int packId, nxq::View reply, const Reply& callback) {
    const PetPtr pet = parseArrival(reply);
    const auto takenOut = pet ? removeFromStorage(storedId, tabOf(pet->isElite())) : std::nullopt;
    const int index = _packOrder.indexOf(packId);
    // The new id takes over the old one's place, so the events for the pet that came and the one
    // that left carry the same index.
    if (index > 0) _packOrder.set(index, storedId);
    const auto came = index > 0 ? addToPack(storedId, pet, index) : std::nullopt;
    const auto left = removeFromPack(packId, index);
    const nxq::View entry = reply["plo"].at(0);
    // The tab comes from the entry alone, and an entry without "pr" goes to the normal one.
    const auto stored = addToStorage(packId, entry, tabOf(entry["pr"].integer() == RANK_ELITE));
    callback(reply);
    if (packId == _followPetId) updateFollowId(std::nullopt);
    // All four changes were made before the callback, so a listener to any of these events finds
    // the pack and the storage already in their final state.
    announce(left, came, takenOut, stored);
}

auto PetService::addToStorage(int petId, nxq::View record, StorageTab tab)
    -> Change<StorageUpdateEvent> {
    const auto* lists = _storage.peek();
    // A storage that is not held needs no edit, as its load will bring complete lists.
    if (!lists) return std::nullopt;
    if (!record.present()) {
        util::log::warn("no storage entry came for pet", petId);
        return std::nullopt;
    }
    const auto entry = PetStorageInfo::parseInfo(record);
    (**lists)[tab].push(petId, entry);
    return StorageUpdateEvent(Reason::ADDED, entry, tab);
}

auto PetService::removeFromStorage(int petId, StorageTab tab) -> Change<StorageUpdateEvent> {
    const auto* lists = _storage.peek();
    if (!lists) return std::nullopt;
    // The removed entry lives on in the event, so listeners can still read it.
    if (const auto entry = (**lists)[tab].remove(petId))
        return StorageUpdateEvent(Reason::REMOVED, entry, tab);
    util::log::warn("the storage does not hold pet", petId);
    return std::nullopt;
}

// The pet is built from the reply and handed straight to the callback. It is not put into the
// pack, so onPetPropertyChanged does not update it.
void PetService::viewSinglePet(int petId, Callback<const PetPtr&> callback) {
    PetClient::viewSinglePet(petId, [=](nxq::View reply) {
        callback(message::succeeded(reply) && reply["p"].present() ? Pet::parse(reply["p"])
                                                                   : nullptr);
    });
}

}  // namespace pet
