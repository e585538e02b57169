/*
 * Builds pets from server records and folds later, partial records into them. Both ways go through
 * read, where a field is overwritten only if the record has a usable value for it. A new pet thus
 * keeps its defaults for missing keys, and an updated one its former values.
 */
#include "features/pet/Pet.h"

#include <cmath>

#include "features/pet/PetStorageInfo.h"
#include "features/pet/PowerCoeffConfig.h"
#include "foundation/util/log.h"

namespace pet {

namespace {

void take(int& field, nxq::View value) {
    field = value.integer().value_or(field);
}

void take(std::int64_t& field, nxq::View value) {
    field = value.int64().value_or(field);
}

void take(double& field, nxq::View value) {
    field = value.number().value_or(field);
}

void take(std::string& field, nxq::View value) {
    field = value.text().value_or(field);
}

void take(nxq::Value& field, nxq::View value) {
    if (value.present()) field = value.raw();
}

// A text that arrives replaces the whole set; it is not merged property by property.
void take(PetBattleProperty& field, nxq::View value) {
    if (const auto text = value.text()) field = PetBattleProperty(*text);
}

/// The server counts grades from 0.
std::optional<int> readGift(nxq::View record) {
    // A sent 0 becomes 1, and 5 becomes 6. A missing grade stays empty, so that each caller picks
    // its own fallback: parseGift warns and takes 1, while read keeps the grade it has.
    const auto grade = record["gt"].number();
    return grade ? nxq::toInteger<int>(*grade + 1) : std::nullopt;
}

}  // namespace

int parseGift(nxq::View record) {
    const auto gift = readGift(record);
    if (!gift) util::log::warn("no aptitude in the record of pet", record["id"]);
    return gift.value_or(1);
}

PetPtr Pet::parse(nxq::View record) {
    return parse(record, true);
}

PetPtr Pet::parse(nxq::View record, bool withSummoned) {
    auto pet = std::make_shared<Pet>();
    // Read takes the grade too, but silently; this call is what logs a new record without one.
    pet->_gift = parseGift(record);
    pet->read(record, withSummoned);
    return pet;
}

// A summoned pet in the record is parsed into a new object, not updated in place. A record without
// one keeps the old.
void Pet::update(nxq::View record) {
    read(record, true);
    take(_starGodArr, record["sl"]);
}

void Pet::read(nxq::View record, bool withSummoned) {
    take(_id, record["id"]);
    take(_faceId, record["fr"]);
    take(_name, record["n"]);
    take(_raceId, record["r"]);
    take(_gender, record["g"]);
    take(_level, record["lv"]);
    take(_curExp, record["ce"]);
    take(_nextLevelExp, record["ne"]);
    take(_curHp, record["chp"]);
    // The same text is kept twice, as sent and parsed into properties.
    take(_detailGift, record["ss"]);
    take(_petBattleGiftProperty, record["ss"]);
    take(_battlePower, record["zdl"]);
    take(_ultSkill, record["us"]);
    take(_norSkill, record["ns"]);
    take(_heroSkill, record["hs"]);
    take(_cultivateCnt, record["cc"]);
    take(_starGodSlotSequence, record["sgs"]);
    take(_starGodPower, record["sgp"]);
    take(_place, record["p"]);
    take(_petCountItemString, record["dec"]);
    take(_speed, record["s"]);
    take(_petBattleProperty, record["fp"]);
    take(_petBattleAppProperty, record["lp"]);
    take(_petBattleIProperty, record["ip"]);
    take(_petExtremePower, record["xzdl"]);
    take(_guardStoneId, record["gs"]);
    take(_curGiftPower, record["czdlv"]["iv"]);
    take(_curAppPower, record["czdlv"]["lav"]);
    take(_curStarGodPower, record["czdlv"]["sgv"]);
    take(_curGuardStonePower, record["czdlv"]["gsv"]);
    // Under this key and the next, "lv" is a power, not the pet's level.
    take(_curLevelPower, record["czdlv"]["lv"]);
    take(_maxLevelPower, record["mzdlv"]["lv"]);
    take(_summonerId, record["srpi"]);
    take(_summonerRaceId, record["srri"]);
    _gift = readGift(record).value_or(_gift);
    // Any other rank clears the flag, while a missing one leaves it.
    if (record["pr"].present()) _isElite = record["pr"].integer() == RANK_ELITE;
    // No screen looks further than one summoned pet, so a nest of them ends here.
    if (withSummoned && record["sppl"].present()) _summonedPet = parse(record["sppl"], false);
}

double Pet::getBattlePower_summonedPet() const {
    if (!_summonedPet) return _battlePower;
    // With powers 1000.5 and 300 and a share of 0.25, the sum 1075.5 gives 1075. A pair without a
    // coefficient adds nothing, but the result is still floored, to 1000.
    const double share = PowerCoeffConfig::find(_raceId, _summonedPet->_raceId).value_or(0);
    return std::floor(_battlePower + _summonedPet->_battlePower * share);
}

}  // namespace pet
