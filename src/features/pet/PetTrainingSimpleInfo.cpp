/*
 * Reads one training record into a value object, falling back to 0 or an empty name for the fields
 * read here.
 */
#include "features/pet/PetTrainingSimpleInfo.h"

#include "features/pet/Pet.h"

namespace pet {

PetTrainingSimpleInfo PetTrainingSimpleInfo::parse(nxq::View record) {
    PetTrainingSimpleInfo info;
    info._id = record["id"].integer().value_or(0);
    info._faceId = record["fr"].integer().value_or(0);
    info._name = record["n"].text().value_or("");
    // The race id inside an entry, unlike the "r" beside the list in a reply, which is the result
    // code.
    info._raceId = record["r"].integer().value_or(0);
    info._level = record["lv"].integer().value_or(0);
    info._gift = parseGift(record);
    info._leftTime = record["lt"].number().value_or(0);
    info._trainingExp = record["cte"].int64().value_or(0);
    info._totalExp = record["te"].int64().value_or(0);
    return info;
}

}  // namespace pet
