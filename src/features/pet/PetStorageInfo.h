// The short records of the pets in storage, and the three tabs that hold them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/common/EntryMap.h"
#include "native/Value.h"

namespace pet {

constexpr int RANK_NORMAL = 1;
constexpr int RANK_ELITE = 2;

class PetStorageInfo;
using PetStorageInfoPtr = std::shared_ptr<const PetStorageInfo>;

class PetStorageInfo {
public:
    static PetStorageInfoPtr parseInfo(nxq::View record);

    int getId() const { return _nPetId; }
    int getRaceId() const { return _nRaceId; }
    const std::string& getName() const { return _sName; }
    int getFaceId() const { return _nFaceId; }
    int getLevel() const { return _nLevel; }
    std::int64_t getObtainTime() const { return _nTime; }
    int getRank() const { return _nRank; }
    int getSummonerId() const { return _nSummonerId; }
    int getSummonedPetId() const { return _nSummonedPetId; }

private:
    int _nPetId = 0;
    int _nRaceId = 0;
    std::string _sName;
    int _nFaceId = 0;
    int _nLevel = 0;
    std::int64_t _nTime = 0;
    int _nRank = 0;
    int _nSummonerId = 0;
    int _nSummonedPetId = 0;
};

/// "es", "ns" and "rb" on the wire.
enum class StorageTab { ELITE, NORMAL, RECYCLE_BIN };

struct StorageLists {
    using Entries = EntryMap<int, PetStorageInfoPtr>;

    Entries& operator[](StorageTab tab) { return this->*member(tab); }
    const Entries& operator[](StorageTab tab) const { return this->*member(tab); }

    Entries es;
    Entries ns;
    /// Released pets. Only a load changes it.
    Entries rb;

private:
    static Entries StorageLists::*member(StorageTab tab) {
        if (tab == StorageTab::RECYCLE_BIN) return &StorageLists::rb;
        return tab == StorageTab::ELITE ? &StorageLists::es : &StorageLists::ns;
    }
};

/// Whoever keeps it sees every change until the next load.
using StorageListsPtr = std::shared_ptr<const StorageLists>;

}  // namespace pet
