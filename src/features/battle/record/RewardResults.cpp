/*
 * Turns the reward parts of a battle record into plain values. Single records are read key by key,
 * and lists go through fields::each, which runs one parser per item and keeps the order. Two texts
 * are cut at "#": PetBattleProperty finds its values by position, ExtExpResult by the kind number
 * inside each entry. Most missing fields simply stay none, but a catch record without its list
 * throws MalformedRecord.
 */
#include "features/battle/record/RewardResults.h"

#include <algorithm>

#include "features/battle/record/fields.h"
#include "foundation/util/string.h"

namespace battle {

CatchPetInfo CatchPetInfo::parseServerResponce(nxq::View data) {
    // Designated initialisers must follow the order of the members in the struct, so move both
    // together.
    return {.id = data["id"].int64(),
            .raceId = data["r"].integer(),
            .name = data["n"].text(),
            .level = data["lv"].integer(),
            .gift = data["gt"].integer(),
            .gender = data["g"].integer(),
            .starGodPower = data["sgp"].int64(),
            .starGodSlotSeq = data["sgs"].int64()};
}

std::optional<CatchPetResult> CatchPetResult::parseServerResponce(nxq::View data) {
    // Tested before requiredList, so an absent catch is none, while a present one without "cl"
    // throws.
    if (!data.present()) return std::nullopt;
    return CatchPetResult{data["bid"].int64(), fields::each(fields::requiredList(data, "cl"),
                                                            CatchPetInfo::parseServerResponce)};
}

PetBattleProperty::PetBattleProperty(std::optional<std::string_view> text)
    : _text(text.value_or("")) {
    const auto pieces = util::string::split(_text, "#");
    // Visits all eight slots even when the text is shorter. For "900##280", id 1 gives 900, id 2
    // none, id 3 gives 280, and ids 4 to 8 lie past the last piece.
    for (int id = 1; id <= std::ssize(_values); ++id) _values[id - 1] = valueAt(pieces, id);
}

std::optional<std::string_view> PetBattleProperty::getPropertyDescByPropertyId(int id) {
    if (id < 1 || id > std::ssize(propertyDescArr)) return std::nullopt;
    return propertyDescArr[id - 1];
}

std::optional<Amount> PetBattleProperty::getPropertyByPropertyId(int id) const {
    return valueAt(util::string::split(_text, "#"), id);
}

/// Pieces are taken by position, so an empty one does not move the later ones.
std::optional<Amount> PetBattleProperty::valueAt(const std::vector<std::string>& pieces, int id) {
    // The smaller count is the limit, so a ninth piece is ignored and pieces[id - 1] stays in
    // range.
    if (id < 1 || id > std::min(std::ssize(pieces), std::ssize(propertyDescArr))) {
        return std::nullopt;
    }
    return nxq::toInteger<Amount>(nxq::parseNumber(pieces[id - 1]));
}

GainExpInfo GainExpInfo::parseServerResponce(nxq::View data) {
    GainExpInfo info;
    info.petId = data["id"].int64();
    info.petName = data["n"].text();
    info.faceId = data["fr"].integer();
    info.level = data["lv"].integer();
    info.battlePower = data["zdl"].int64();
    info.gainedExp = data["ge"].int64();
    info.state = fields::code<GainExpState>(data["le"]);
    info.curExp = data["ce"].int64();
    info.nextLevelExp = data["ne"].int64();
    info.doubleExp = data["de"].truthy();
    info.battlePowerChange = data["zdld"].int64();
    // An absent state also differs from EXP_ONLY, so the old face and both property sets are read
    // then too.
    if (info.state != GainExpState::EXP_ONLY) {
        info.oldFaceId = data["fro"].integer();
        info.oldProperty.emplace(data["fpo"].text());
        info.newProperty.emplace(data["fpn"].text());
    }
    return info;
}

std::optional<GainExpResult> GainExpResult::parseServerResponce(nxq::View list) {
    if (!list.present()) return std::nullopt;
    return GainExpResult{fields::each(list, GainExpInfo::parseServerResponce)};
}

ExtExpResult ExtExpResult::paserServerResponce(nxq::View text) {
    constexpr Amount NO_BONUS = 100;
    ExtExpResult result;
    for (const std::string_view entry : util::string::split(text, "#")) {
        const auto numbers = util::string::splitToInt<int>(entry, ":");
        // The wire sends a total percentage: "1:150" stores 50 for kind 1, and "4:50" stores -50.
        // Entries with fewer than two numbers are skipped, and a repeated kind keeps its last
        // value.
        if (numbers.size() >= 2) result._bonuses[numbers[0]] = numbers[1] - NO_BONUS;
    }
    return result;
}

std::optional<Amount> ExtExpResult::bonus(int kind) const {
    const auto found = _bonuses.find(kind);
    return found == _bonuses.end() ? std::nullopt : std::optional(found->second);
}

std::optional<NpcBlessResult> NpcBlessResult::parseServerResponce(nxq::View data) {
    if (!data.present()) return std::nullopt;
    return NpcBlessResult{.npcId = data["n"].integer(), .leftNum = data["t"].integer()};
}

}  // namespace battle
