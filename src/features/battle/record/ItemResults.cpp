/*
 * Parses the outcome of items used in a battle into lists of buff, damage and catch results.
 * UseItemResult is the entry point: it tells an absent outcome from a present one and hands each
 * entry to the parser of its kind. Damage and catch results share their source and target fields,
 * which setAbstractProperties() fills.
 */
#include "features/battle/record/ItemResults.h"

#include "features/battle/record/fields.h"
#include "foundation/util/string.h"

namespace battle {

BufferItemTargetResult BufferItemTargetResult::parseServerResponce(nxq::View data) {
    return {.hit = data["h"].truthy(),
            .buffIds = fields::optionalIds(data["bs"]),
            .maxHp = data["mhp"].int64(),
            .curHp = data["chp"].int64(),
            .teamId = data["ti"].integer(),
            .playerName = data["pn"].text(),
            .playerId = data["pi"].int64(),
            .characterId = data["ci"].integer()};
}

BufferItemResult BufferItemResult::parseServerResponce(nxq::View data) {
    // The user and the targets sit one level down, in this map; only the item id is read from data
    // itself.
    const nxq::View user = fields::requiredMap(data, "c");
    return {.itemId = data["i"].integer(),
            .teamId = user["ti"].integer(),
            .sourcePlayerName = user["pn"].text(),
            .sourcePlayerId = user["pi"].int64(),
            .itemTargetResults = fields::each(fields::requiredList(user, "tl"),
                                              BufferItemTargetResult::parseServerResponce)};
}

// Fills the shared fields only, so each derived parser calls it and then reads whatever is its
// own.
void AbstractItemResult::setAbstractProperties(nxq::View data) {
    itemId = data["ii"].integer();
    sourceTeamId = data["cti"].integer();
    sourcePlayerName = data["cpn"].text();
    targetTeamId = data["tti"].integer();
    targetPlayerName = data["tpn"].text();
    targetFighters = fields::optionalIds(data["tcs"]);
    hitFitghters = fields::optionalIds(data["hcs"]);
}

DamageItemResult DamageItemResult::parseServerResponce(nxq::View data) {
    DamageItemResult result;
    result.setAbstractProperties(data);
    // Turns "120,85" into 120 and 85. A missing or empty text skips the split and leaves damages
    // as constructed. The string lives until the end of the if, so the view into it stays valid
    // during the split.
    if (const std::string text = data["ds"].text().value_or(""); !text.empty()) {
        result.damages = util::string::splitToInt<Amount>(std::string_view(text), ",");
    }
    return result;
}

CatchItemResult CatchItemResult::parseServerResponce(nxq::View data) {
    CatchItemResult result;
    result.setAbstractProperties(data);
    return result;
}

std::optional<UseItemResult> UseItemResult::parseServerResponce(nxq::View data) {
    if (!data.present()) return std::nullopt;
    // The values are positional, so they must keep the order buff, damage, catch in which the
    // struct takes them.
    return UseItemResult{
        fields::eachIfPresent(data["buffrs"], BufferItemResult::parseServerResponce),
        fields::eachIfPresent(data["bomrs"], DamageItemResult::parseServerResponce),
        fields::eachIfPresent(data["catchrs"], CatchItemResult::parseServerResponce)};
}

}  // namespace battle
