/*
 * Turns one server record into a shared, read-only storage entry, with a default for each field
 * that the record lacks.
 */
#include "features/pet/PetStorageInfo.h"

namespace pet {

PetStorageInfoPtr PetStorageInfo::parseInfo(nxq::View record) {
    auto info = std::make_shared<PetStorageInfo>();
    info->_nPetId = record["id"].integer().value_or(0);
    info->_nRaceId = record["ri"].integer().value_or(0);
    info->_sName = record["n"].text().value_or("");
    info->_nFaceId = record["fr"].integer().value_or(0);
    info->_nLevel = record["lv"].integer().value_or(0);
    info->_nTime = record["gd"].int64().value_or(0);
    info->_nRank = record["pr"].integer().value_or(0);
    // A record without these two ids yields -1, while a default-constructed entry holds 0.
    info->_nSummonerId = record["srpi"].integer().value_or(-1);
    info->_nSummonedPetId = record["sdpi"].integer().value_or(-1);
    return info;
}

}  // namespace pet
