/*
 * Loads the player's star gods and works out their effects and descriptions. A look-up passes from
 * `withHoldings` to a request, whose reply rebuilds the holdings before the callback sees them.
 * Effects come from a separate table, read at its first use and keyed by id and level.
 */
#include "features/material/StarGodService.h"

#include <fmt/format.h>

#include "features/material/MaterialClient.h"
#include "foundation/util/log.h"
#include "foundation/util/string.h"

namespace material {
namespace {

using util::string::split;

// Spreads each data row over its levels: the row of id 12 becomes the keys "12_1" to "12_6", all
// with the row's one property.
class StarGodEffectConfig : public engine::Singleton<StarGodEffectConfig> {
public:
    StarGodEffectConfig() {
        DataTable::forEachRow("data/stargod_effects.tsv", [this](const DataTable::Row& row) {
            for (int level = 1; level <= MAX_LEVEL; ++level) {
                _effects.push(keyOf(row.integer("id"), level),
                              {row.integer("property"), row.number(fmt::format("lv{}", level))});
            }
        });
    }

    // Takes numbers or text, as 12 and "12" make the same key. The text must be in plain form,
    // since "03" would not match level 3.
    std::optional<StarGodEffect> find(const auto& id, const auto& level) const {
        return _effects.get(keyOf(id, level));
    }

private:
    static constexpr int MAX_LEVEL = 6;

    // The separator keeps pairs apart: 1 and 12 give "1_12", 11 and 2 give "11_2".
    static std::string keyOf(const auto& id, const auto& level) {
        return fmt::format("{}_{}", id, level);
    }

    EntryMap<std::string, StarGodEffect> _effects;
};

std::string replaceAll(std::string_view text, std::string_view mark, std::string_view with) {
    return fmt::to_string(fmt::join(split(text, mark), with));
}

}  // namespace

Catalogue StarGodService::initMaterial() {
    return loadCatalogue<StarGod>("data/stargods.tsv");
}

// The catalogue is made before the base exists, which is why `initMaterial` is static.
StarGodService::StarGodService() : MaterialService(MaterialType::TYPE_STARGOD, initMaterial()) {}

void StarGodService::loadUserMaterial(Callback<const Holdings&> callback) {
    StarGodClient::loadStarGod([this, callback](nxq::View reply) {
        const Holdings* held = initUserMaterialData(reply);
        // The callback runs even when the reply has no list, with empty holdings. Both branches
        // yield a temporary, so the reference must not be kept after the call.
        callback(held ? *held : Holdings());
    });
}

// Reads slots such as "12:3#15:1". A slot without a level or with an unknown effect is skipped, so
// a position in the result does not tell the slot.
std::vector<StarGodEffect> StarGodService::getStarGodEffects(std::string_view slots) {
    std::vector<StarGodEffect> effects;
    for (const std::string& slot : split(slots, "#")) {
        const auto parts = split(slot, ":");
        if (parts.size() < 2) continue;
        if (const auto effect = getStarGodEffect(parts[0], parts[1])) effects.push_back(*effect);
    }
    return effects;
}

std::optional<StarGodEffect> StarGodService::getStarGodEffect(std::string_view id,
                                                              std::string_view level) {
    return StarGodEffectConfig::getInstance().find(id, level);
}

std::string StarGodService::getInfoByLevel(int id, std::string_view level) const {
    const auto* god = dynamic_cast<const StarGod*>(getMaterialById(id));
    if (!god) return {};

    const auto effect = getStarGodEffect(std::to_string(id), level);
    // The breaks come last, so spaces in the filled-in text become line breaks too. An unknown
    // effect leaves the amount blank but keeps the rest.
    std::string info = replaceAll(god->getInfo(), "#L#", level);
    info = replaceAll(info, "#V#", effect ? nxq::formatNumber(effect->effect) : "");
    return replaceAll(info, " ", "\n") + "\n";
}

engine::NodePtr StarGodService::getIconSprite(int id) const {
    return StarGodIconFactory.getIconSprite(id);
}

// Asks the server at each look-up instead of answering from what is already held.
void StarGodService::withHoldings(Callback<const Holdings&> callback) {
    loadUserMaterial(std::move(callback));
}

const Holdings* StarGodService::initUserMaterialData(nxq::View reply) {
    if (!reply["sgl"].present()) {
        util::log::warn("no list in the star gods' reply");
        return nullptr;
    }
    // Cleared only once the list is known to be there, so a reply without one leaves the earlier
    // holdings in place.
    _myMaterialsMap.clear();
    for (const nxq::View row : reply["sgl"].items()) {
        auto entry = getMaterialsMap().get(row["di"].integer().value_or(0));
        if (!entry) continue;
        const auto god = std::make_shared<UserStarGod>(std::move(entry), row);
        // Keyed by the piece's own id, so two pieces of the same catalogue entry can both be held.
        _myMaterialsMap.push(god->getId(), god);
    }
    // Stores a pointer to the member, not a copy, so later changes to the map show through it.
    _cache.put(&_myMaterialsMap);
    return &_myMaterialsMap;
}

}  // namespace material
