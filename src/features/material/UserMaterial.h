// A holding: how many of one material the player has. Services, events and screens share it, and a
// screen may keep one that has left its service to read its quantity of 0.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "features/material/Material.h"
#include "foundation/common/EntryMap.h"

namespace material {

class UserMaterial {
public:
    explicit UserMaterial(MaterialPtr entry, std::int64_t quantity = 0, std::int64_t usedUp = 0)
        : _entry(std::move(entry)), _quantity(quantity), _usedUp(usedUp) {}
    virtual ~UserMaterial() = default;

    const Material& getMaterial() const { return *_entry; }
    /// The entry as its kind's class, `getMaterialAs<GuardStone>()`. Throws for another kind.
    template <class Entry>
    const Entry& getMaterialAs() const {
        return dynamic_cast<const Entry&>(*_entry);
    }

    int getMaterialId() const { return _entry->getId(); }
    int getMaterialType() const { return _entry->getMaterialType(); }

    std::int64_t getQuantity() const { return _quantity; }
    void setQuantity(std::int64_t quantity) {
        if (quantity > _quantity) _gatherTime = now();
        _quantity = quantity;
    }

    std::int64_t getUsedUp() const { return _usedUp; }
    void setUsedUp(std::int64_t usedUp) { _usedUp = usedUp; }
    std::int64_t available() const { return _quantity - _usedUp; }

    /// When the holding was made or last grew.
    std::chrono::sys_seconds getGatherTime() const { return _gatherTime; }

protected:
    void setMaterial(MaterialPtr entry) { _entry = std::move(entry); }

private:
    static std::chrono::sys_seconds now() {
        return std::chrono::floor<std::chrono::seconds>(engine::Clock::getInstance().wallTime());
    }

    MaterialPtr _entry;
    std::int64_t _quantity;
    std::int64_t _usedUp;
    std::chrono::sys_seconds _gatherTime = now();
};

using UserMaterialPtr = std::shared_ptr<UserMaterial>;
using HoldingList = std::vector<UserMaterialPtr>;
/// By material id, in the server's order.
using Holdings = EntryMap<int, UserMaterialPtr>;

/// 0 for something that is not held.
inline std::int64_t quantityOf(const UserMaterialPtr& holding) {
    return holding ? holding->getQuantity() : 0;
}

}  // namespace material
