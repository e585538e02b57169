// What the pet services tell the rest of the app on the bus.
#pragma once

#include <optional>
#include <utility>

#include "features/pet/Pet.h"
#include "features/pet/PetStorageInfo.h"
#include "features/pet/PetTrainingSimpleInfo.h"
#include "foundation/common/SynEventDispatcher.h"

namespace pet {

/// A pet has come into a list, left it or changed in it.
class ListEvent : public MyEvent {
public:
    enum class Reason { UPDATED = 1, ADDED = 2, REMOVED = 3 };

    ListEvent(std::string_view name, Reason reason) : MyEvent(name), _reason(reason) {}

    bool isUpdate() const { return _reason == Reason::UPDATED; }
    bool isAdd() const { return _reason == Reason::ADDED; }
    bool isRemove() const { return _reason == Reason::REMOVED; }

private:
    Reason _reason;
};

class PackUpdateEvent : public ListEvent {
public:
    static constexpr auto TYPE = SynEventType::PackUpdateEvent;
    static constexpr EventName<PackUpdateEvent> _ON_PACK_UPDATE{"onPackUpdate"};

    PackUpdateEvent(Reason reason, PetPtr pet, int index)
        : ListEvent(_ON_PACK_UPDATE, reason), _pet(std::move(pet)), _index(index) {}

    const PetPtr& getPet() const { return _pet; }
    /// From 1. A push reports its additions in the new order and then its removals in the old one,
    /// so a list removes by id and clamps the place of an insertion.
    int getIndex() const { return _index; }

private:
    PetPtr _pet;
    int _index;
};

class StorageUpdateEvent : public ListEvent {
public:
    static constexpr auto TYPE = SynEventType::StorageUpdateEvent;
    static constexpr EventName<StorageUpdateEvent> _ON_STORAGE_UPDATE{"OnStorageUpdate"};

    StorageUpdateEvent(Reason reason, PetStorageInfoPtr pet, StorageTab key)
        : ListEvent(_ON_STORAGE_UPDATE, reason), _pet(std::move(pet)), _key(key) {}

    const PetStorageInfoPtr& getPet() const { return _pet; }
    StorageTab getTab() const { return _key; }

private:
    PetStorageInfoPtr _pet;
    StorageTab _key;
};

/// The values of a pack pet have changed.
class PetUpdateEvent : public MyEvent {
public:
    static constexpr auto TYPE = SynEventType::PackUpdateEvent;
    static constexpr EventName<PetUpdateEvent> _ON_PET_UPDATE{"onPetUpdate"};

    explicit PetUpdateEvent(PetPtr pet) : MyEvent(_ON_PET_UPDATE), _pet(std::move(pet)) {}

    const PetPtr& getPet() const { return _pet; }

private:
    PetPtr _pet;
};

/// No pet follows for both 0 and none, but the two are not equal.
using FollowId = std::optional<int>;

/// While it is dispatched the service still reports the old id.
class FollowPetChangeEvent : public MyEvent {
public:
    static constexpr auto TYPE = SynEventType::FollowPetChangeEvent;
    static constexpr EventName<FollowPetChangeEvent> CHANGE{"change"};

    FollowPetChangeEvent(FollowId oldId, FollowId newId)
        : MyEvent(CHANGE), _oldId(oldId), _newId(newId) {}

    FollowId getOldPetId() const { return _oldId; }
    FollowId getNewPetId() const { return _newId; }

private:
    FollowId _oldId;
    FollowId _newId;
};

class PetTrainingChangeEvent : public MyEvent {
public:
    static constexpr auto TYPE = SynEventType::PackUpdateEvent;
    static constexpr EventName<PetTrainingChangeEvent> _ON_PET_TRAINING_CHANGE{
        "onPetTrainingChange"};

    /// A pet went into training.
    explicit PetTrainingChangeEvent(const PetTrainingSimpleInfo& pet)
        : MyEvent(_ON_PET_TRAINING_CHANGE), _petId(pet.getId()), _pet(pet) {}
    /// A pet was taken back.
    explicit PetTrainingChangeEvent(int petId) : MyEvent(_ON_PET_TRAINING_CHANGE), _petId(petId) {}

    bool isAdd() const { return _pet.has_value(); }
    bool isRemove() const { return !isAdd(); }
    int getPetId() const { return _petId; }
    /// Only for an addition.
    const PetTrainingSimpleInfo& getPet() const { return _pet.value(); }

private:
    int _petId;
    std::optional<PetTrainingSimpleInfo> _pet;
};

}  // namespace pet
