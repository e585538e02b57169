/*
 * Reads the pet table into a map by race id and answers look-ups from it. parseXml turns one row
 * into an entry and the PetInfo constructor stores them all. For an id without a row, get stores a
 * copy of race 1, so the map can grow after loading.
 */
#include "features/pet/PetDictionary.h"

#include "foundation/resource/DataTable.h"
#include "foundation/util/string.h"

namespace pet {

namespace {

constexpr int FALLBACK_RACE_ID = 1;

// Gives none for a cell that holds no number, which keeps a missing skill apart from skill 0.
std::optional<int> numberIn(const nxq::Row& row, std::string_view column) {
    return nxq::toInteger<int>(nxq::parseNumber(row.text(column)));
}

}  // namespace

PetDictionary PetDictionary::parseXml(const nxq::Row& row) {
    PetDictionary entry;
    entry._raceId = row.integer("RaceId");
    entry._orgName = row.text("Name");
    entry._desc = row.text("Desc");
    entry._job = numberIn(row, "Job");
    entry._height = row.text("Height");
    entry._weight = row.text("Weight");
    entry._attArr = util::string::splitToInt<int>(std::string_view(row.text("Att")), ",");
    if (entry._attArr.empty()) row.fail("Att names no race type");
    entry._dictionaryId = row.text("DictId");
    entry._favour = row.text("Favour");
    entry._birthPlace = row.text("BirthPlace");
    entry._rare = row.text("Rare");
    entry._sendPlace = row.text("SendPlace");
    entry._evolutionInfo = row.text("EvoInfo");
    entry._norSkillNo = numberIn(row, "NorSkill");
    entry._ultSkillNo = numberIn(row, "UltSkill");
    entry._heroSkillNo = numberIn(row, "HeroSkill");
    entry._evolutionTool = row.text("EvoItem");
    entry._starGodSkillName = row.text("StarGodSkill");
    entry._starGodSkillDesc = row.text("StarGodSkillDesc");
    entry._reLearnPower = row.text("reLearnPower");
    entry._reStarGod = row.text("reStarGod");
    entry._sign = row.text("sign");
    return entry;
}

PetInfo::PetInfo() {
    // Of two rows with the same race id, emplace keeps the first.
    for (PetDictionary& entry : DataTable::load("data/pets.tsv", PetDictionary::parseXml))
        _entries.emplace(entry.getRaceId(), std::move(entry));
}

const PetDictionary& PetInfo::get(int raceId) {
    const PetDictionary& fallback = _entries[FALLBACK_RACE_ID];
    // Copies the fallback only when the id is new. References into an unordered_map survive its
    // growth, so entries handed out earlier stay valid.
    PetDictionary& entry = _entries.try_emplace(raceId, fallback).first->second;
    // A fresh copy still carries the id of race 1.
    entry._raceId = raceId;
    return entry;
}

}  // namespace pet
