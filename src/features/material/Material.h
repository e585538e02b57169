// A catalogue entry: what a material is. Entries are shared and never change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "features/material/MaterialType.h"

namespace material {

// Each entry is filled once at construction and then shared as `MaterialPtr`, a pointer to const,
// so one entry can serve many holdings. A kind with more columns derives from it, as `StarGod`
// does, and code that holds a plain `Material` gets back to the kind with `dynamic_cast`.
class Material {
public:
    // The defaults let a kind name only what its data has: `Money` sets four of these and leaves
    // the rest zero, false or empty. Designated initializers must follow this order of
    // declaration.
    struct Fields {
        int id = 0;
        int materialType = 0;
        std::string name;
        int vipLvlLimit = 0;
        int sale = 0;
        bool canTrade = false;
        std::int64_t maxQuantity = 0;
        bool canSale = false;
        std::int64_t dailyLimit = 0;
        std::string description;
    };

    explicit Material(Fields fields) : _fields(std::move(fields)) {}
    virtual ~Material() = default;

    int getId() const { return _fields.id; }
    int getMaterialType() const { return _fields.materialType; }
    const std::string& getName() const { return _fields.name; }
    int getVipLvlLimit() const { return _fields.vipLvlLimit; }
    // Derived from the limit, not stored: 0 gives false, 1 or more gives true.
    bool getVip() const { return _fields.vipLvlLimit > 0; }
    int getSale() const { return _fields.sale; }
    bool getCanTrade() const { return _fields.canTrade; }
    std::int64_t getMaxQuantity() const { return _fields.maxQuantity; }
    bool getCanSale() const { return _fields.canSale; }
    std::int64_t getDailyLimit() const { return _fields.dailyLimit; }
    const std::string& getDescription() const { return _fields.description; }

    // Nothing is on sale in the mall.
    static int getPrice() { return 0; }
    static int getRmb() { return 0; }
    static int getPriceByVipType(bool /*isVip*/) { return 0; }
    static int getRmbByVipType(bool /*isVip*/) { return 0; }
    static bool getIsOnline() { return false; }
    static int getPior() { return 0; }
    static bool canBuyInMall() { return false; }
    static std::string getRmbCategory() { return {}; }

private:
    Fields _fields;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace material
