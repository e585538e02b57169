/*
 * Routes two kinds of server push. An amount push changes the holdings of its material type and,
 * when it carries a key, files the goods under that key; a reach-max push files refusals in the
 * same way. The getters take out what they read, so the pushes for a key must have arrived before
 * its goods are asked for.
 */
#include "features/material/AmountUpdateService.h"

#include <limits>

#include "features/material/AmountUpdateEvent.h"
#include "features/material/MaterialClient.h"
#include "features/material/MaterialFactory.h"
#include "foundation/util/log.h"

namespace material {
namespace {

int idAt(nxq::View record, std::string_view field) {
    return record[field].integer().value_or(MaterialTypeAndId::ABSENT);
}

// The list is made on first use, so several pushes with the same key add up in one list.
template <class List>
List& listUnder(EntryMap<int, List>& filing, int key) {
    if (!filing.contains(key)) filing.push(key, {});
    return *filing.find(key);
}

// Only the filed copy is altered; the holdings get the change as it was sent. A ride card counts
// as 1 whatever its amount, and a discount card is filed under the row's `rcid`.
MaterialCommonData asFiled(const MaterialCommonData& change, nxq::View row) {
    const int type = change.getType();
    if (type == MaterialType::RIDE_CARD) return MaterialCommonData(type, change.getId(), 1);
    if (type == MaterialType::DISCOUNT_CARD) {
        return MaterialCommonData(type, idAt(row, "rcid"), change.getNum());
    }
    return change;
}

void announce(AmountUpdateEvent::Name name, const UserMaterialPtr& holding) {
    if (holding) bus().dispatchEvent(AmountUpdateEvent(name, holding));
}

void changeHolding(MaterialService& service, const UserMaterialPtr& holding,
                   const MaterialCommonData& change) {
    if (change.getNum() != 0) {
        const auto held = std::max<std::int64_t>(holding->getQuantity(), 0);
        const auto room = std::numeric_limits<std::int64_t>::max() - held;
        // The change is limited so that the sum stays between 0 and the largest std::int64_t: with
        // 5 held, -8 is cut to -5 and gives 0, while 3 gives 8.
        const auto quantity = held + std::clamp(change.getNum(), -held, room);
        if (quantity == 0) {
            service.removeUserMaterial(change.getId());
            announce(AmountUpdateEvent::_ON_REMOVE_USERMATERIAL, holding);
        }
        holding->setQuantity(quantity);
    }
    announce(AmountUpdateEvent::_ON_USERMATERIAL_CHANGED, holding);
    util::log::info("ua");
}

void addHolding(MaterialService& service, const MaterialCommonData& change) {
    // What is not held cannot shrink, so only a positive amount makes a holding.
    if (change.getNum() <= 0) return;
    const UserMaterialPtr holding = service.getNewUserMaterial(change.getId(), change.getNum());
    service.addUserMaterial(holding);
    announce(AmountUpdateEvent::_ON_ADD_USERMATERIAL, holding);
    util::log::info("am");
}

void applyChange(MaterialService& service, const MaterialCommonData& change) {
    service.getUserMaterialById(change.getId(), [&service, change](const UserMaterialPtr& holding) {
        holding ? changeHolding(service, holding, change) : addHolding(service, change);
    });
}

/// A load that is answered after a push already holds the change, which must not count twice.
void announceOnceLoaded(MaterialService& service, int id) {
    service.getUserMaterialById(id, [&service, id](const UserMaterialPtr& holding) {
        if (!service.isLoaded()) return;
        // What is not held is announced as a fresh holding of 0, because `announce` drops null and
        // would send no event.
        announce(AmountUpdateEvent::_ON_USERMATERIAL_CHANGED,
                 holding ? holding : service.getNewUserMaterial(id, 0));
    });
}

}  // namespace

void AmountUpdateService::init() {
    using message::helper::setExtendMessageHandler;
    setExtendMessageHandler(MaterialClient::onMaterialAmountUpdated,
                            [this](nxq::View push) { onAmountUpdated(push); });
    setExtendMessageHandler(MaterialClient::onMaterialReachMax,
                            [this](nxq::View push) { onReachMax(push); });
}

std::optional<std::vector<MaterialCommonData>> AmountUpdateService::getServerMaterialValue(
    int key) {
    return _goods.remove(key);
}

std::optional<std::vector<MaterialFailData>> AmountUpdateService::getMaterialFailDatas(int key) {
    return _refusals.remove(key);
}

void AmountUpdateService::onAmountUpdated(nxq::View push) {
    if (!push["l"].present()) return;
    const int type = idAt(push, "t");
    const auto key = push["c"].integer();
    // The key is filed even when there are no rows, so a later read gives an empty list and not
    // std::nullopt.
    if (key) listUnder(_goods, *key);

    MaterialService* service = MaterialFactory::getService(type);
    for (const nxq::View row : push["l"].items()) {
        const MaterialCommonData change(type, idAt(row, "i"), row["n"].int64().value_or(0));
        // Goods are filed before the service check, so a type without a service can still be
        // reported as gained.
        if (key) listUnder(_goods, *key).push_back(asFiled(change, row));
        if (!service) continue;
        if (service->isLoaded())
            applyChange(*service, change);
        else
            announceOnceLoaded(*service, change.getId());
    }
}

void AmountUpdateService::onReachMax(nxq::View push) {
    const int key = push["c"].integer().value_or(0);
    // The keys handed out start at 1, so 0 stands for a push without one.
    if (key == 0) return;
    for (const nxq::View row : push["l"].items()) {
        listUnder(_refusals, key).emplace_back(idAt(push, "t"), idAt(row, "i"), idAt(row, "r"));
    }
}

}  // namespace material
