/*
 * Keeps one map of holdings for a material type and fills it from the server's rows through
 * `_load`. Look-ups go through `withHoldings`, which asks the load for the map, while
 * `useMaterial` and `addUserMaterial` work on the map as it stands.
 */
#include "features/material/AbstractMaterialService.h"

#include <fmt/format.h>

#include "connection/error/ErrorManager.h"
#include "connection/message/request.h"
#include "features/material/MaterialClient.h"
#include "foundation/util/log.h"

namespace material {

AbstractMaterialService::AbstractMaterialService(int type, Catalogue catalogue)
    : MaterialService(type, std::move(catalogue)),
      _load([type](Reply reply) { MaterialClient::loadAllUserMaterialDataByType(type, reply); },
            [this](nxq::View reply) { return initUserMaterialData(reply["data"]); }) {}

void AbstractMaterialService::getUserMaterials(Callback<const Holdings&> callback) {
    if (!callback) return _load.load();
    withHoldings(std::move(callback));
}

void AbstractMaterialService::getUserMaterialsById(std::vector<int> ids,
                                                   Callback<const Holdings&> callback) {
    // The ids are first turned into the ones that holdings are filed under, so the answer is keyed
    // by those and not by the ids that the caller gave.
    for (int& id : ids) id = heldAs(id);
    withHoldings([ids = std::move(ids), callback](const Holdings& held) {
        Holdings found;
        for (const int id : ids) found.push(id, held.get(id));
        callback(found);
    });
}

void AbstractMaterialService::useMaterial(int id, std::int64_t quantity,
                                          const std::vector<std::int64_t>& targets,
                                          Reply callback) {
    // This starts no load, so the holdings must be loaded beforehand. The check looks under
    // `heldAs(id)`, but the request carries the id as given.
    if (quantityOf(_myMaterialsMap.get(heldAs(id))) == 0) return callback({});

    MaterialClient::useMaterial(getMaterialType(), id, quantity, targets,
                                [callback](nxq::View reply) {
                                    if (!message::succeeded(reply)) {
                                        ErrorManager::getInstance().handleExtErrCode(reply);
                                    }
                                    callback(reply);
                                });
}

void AbstractMaterialService::addUserMaterial(const UserMaterialPtr& holding) {
    // Null is left out because `getGrouped` dereferences the holdings it walks.
    if (holding) _myMaterialsMap.push(holding->getMaterialId(), holding);
}

void AbstractMaterialService::getGrouped(std::vector<int> groups,
                                         int (*groupOf)(const UserMaterial&),
                                         Callback<const HoldingList&> callback) {
    withHoldings([groups = std::move(groups), groupOf, callback](const Holdings& held) {
        HoldingList list;
        // The groups form the outer loop, so {7, 3} lists the holdings of 7 before those of 3, and
        // a group named twice is listed twice.
        for (const int group : groups) {
            for (const auto& [id, holding] : held) {
                if (groupOf(*holding) == group) list.push_back(holding);
            }
        }
        callback(list);
    });
}

void AbstractMaterialService::withHoldings(Callback<const Holdings&> callback) {
    // A null answer from the load becomes an empty map, so callers need no null check.
    _load.get([callback](const Holdings* held) { held ? callback(*held) : callback(Holdings()); });
}

std::optional<const Holdings*> AbstractMaterialService::initUserMaterialData(nxq::View rows) {
    if (!rows.present()) {
        util::log::warn("no data in the holdings of material type", getMaterialType());
        return std::nullopt;
    }
    // Clearing comes after the check above, so a reply without data leaves the earlier holdings in
    // the map.
    _myMaterialsMap.clear();
    for (const nxq::View row : rows.items()) {
        const int id = row["i"].integer().value_or(MaterialTypeAndId::ABSENT);
        util::log::debug(fmt::format("initMyData:{}_{}", getMaterialType(), id));
        addUserMaterial(
            getNewUserMaterial(id, row["n"].int64().value_or(0), row["uq"].int64().value_or(0)));
    }
    // This points at the member itself, so holdings added later show through the loaded value
    // without a new load.
    return &_myMaterialsMap;
}

}  // namespace material
