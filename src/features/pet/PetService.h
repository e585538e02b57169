// The one holder of the player's pets: the pack, the follow pet and the storage. It asks the server
// once per connection, follows its pushes, and tells of changes by the events of "events.h".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "connection/cache/CachedLoad.h"
#include "engine/Context.h"
#include "features/pet/Pet.h"
#include "features/pet/PetDictionary.h"
#include "features/pet/PetStorageInfo.h"
#include "features/pet/PowerCoeffConfig.h"
#include "features/pet/events.h"
#include "foundation/common/Array.h"

namespace pet {

using PetMap = EntryMap<int, PetPtr>;

class PetService : public engine::Singleton<PetService>, Guarded {
public:
    using ListCallback = Callback<const PetList&>;

    static constexpr int MAX_LEVEL = 100;
    static constexpr int TYPE_PET = 24;

    PetService();

    // The pack. What takes a callback answers at once when the pack is held, and else loads it.

    void loadPets(Callback<const PetMap&> callback = nullptr);
    /// In pack order, as are the four filters.
    void getMyPets(ListCallback callback);
    void getMyPetsUnderLevel(int level, ListCallback callback);
    void getMyPetsCanAddLearn(int propertyId, ListCallback callback);
    void getMyPetsCanAddGenius(int grade, ListCallback callback);
    void getMyPetUpLearn(int propertyId, int value, ListCallback callback);
    /// In the order of the races.
    void getMyPetsByRaceId(std::vector<int> raceIds, std::optional<int> maxLevel,
                           ListCallback callback);
    /// With null when the pack has no such pet.
    void getMyPetByPetId(int petId, Callback<const PetPtr&> callback);
    /// Null, with a warning, for an unknown id. Null too while the pack is not held, which starts
    /// a load.
    PetPtr getMyPetById(int petId);
    /// False while the pack is not held.
    bool packIsFull() const;

    // The follow pet

    /// 0 recalls it. For the id that already follows, the reply is `r` -1 and nothing is sent.
    void setPetFollow(int petId, Reply callback = nullptr);
    void getFollowPetId(Callback<FollowId> callback);
    static FollowId _getFollowPetId() { return getInstance()._followPetId; }
    void updateFollowId(FollowId petId);

    // The storage. A move loads the pack first when it is not held; `r` 1 is its success.

    void getStoragePets(Callback<const StorageListsPtr&> callback);
    /// Calls back after its events.
    void setPetToStorage(int petId, Reply callback = nullptr);
    /// Calls back before its events; with `r` -1 when the pack is full.
    void setPetToPack(int petId, Reply callback = nullptr);
    /// Calls back before its events; with `r` -1 when the pack is not full.
    void relacePackPet(int storedId, int packId, Reply callback = nullptr);
    /// With null when the server refuses.
    void viewSinglePet(int petId, Callback<const PetPtr&> callback = nullptr);

    // Reference data and the pop-up

    /// Good for the whole run. An unknown race gets the columns of race 1.
    const PetDictionary& getPetByRaceId(int raceId) { return _petInfo.get(raceId); }

    static double getSummonedPetPowerCoeff(int summonerRaceId, int summonedRaceId) {
        return PowerCoeffConfig::find(summonerRaceId, summonedRaceId).value_or(0);
    }

    /// Shows a change record: `n`, `fr`, `lvo`, `lv`, `ge` and `ne`.
    static void showPetChange(nxq::View record);
    static int getMaterialType() { return TYPE_PET; }

private:
    using Reason = ListEvent::Reason;
    /// What a move has changed, to be told once everything is in place.
    template <class Event>
    using Change = std::optional<Event>;

    static void refuse(const Reply& callback) { callback(nxq::Value{{"r", -1}}); }

    /// The pet table, read once for the run.
    static PetInfo initPet() { return PetInfo(); }
    PetMap fillPack(nxq::View reply);
    void selectPets(std::function<bool(const Pet&)> wanted, ListCallback callback);
    void onPetPropertyChanged(nxq::View push);
    void onPetPackChanged(nxq::View push);
    Change<PackUpdateEvent> addToPack(int petId, const PetPtr& pet, int index);
    Change<PackUpdateEvent> appendToPack(int petId, const PetPtr& pet);
    Change<PackUpdateEvent> removeFromPack(int petId, int index);

    static std::shared_ptr<StorageLists> parseStorage(nxq::View reply);
    void onPetStorageChanged(nxq::View push);
    void sendMove(const Array<int>& order, Reply onSuccess, Reply onRefusal);
    void onStored(int petId, nxq::View reply);
    void onTakenOut(int petId, nxq::View reply, const Reply& callback);
    void onSwapped(int storedId, int packId, nxq::View reply, const Reply& callback);
    Change<StorageUpdateEvent> addToStorage(int petId, nxq::View record, StorageTab tab);
    Change<StorageUpdateEvent> removeFromStorage(int petId, StorageTab tab);

    template <class... Events>
    static void announce(const Change<Events>&... changes) {
        ((changes ? bus().dispatchEvent(*changes) : void()), ...);
    }

    CachedLoad<PetMap> _pack;
    /// Outlives the connection, as does the follow pet.
    Array<int> _packOrder;
    int _capacity = 0;
    FollowId _followPetId;
    CachedLoad<std::shared_ptr<StorageLists>> _storage;
    PetInfo _petInfo;
};

}  // namespace pet
