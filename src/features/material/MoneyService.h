// Money: gold, diamonds and the other currencies of "data/money.tsv".
#pragma once

#include "engine/Context.h"
#include "features/material/AbstractMaterialService.h"
#include "features/material/IconFactory.h"

namespace material {

struct MoneyType {
    static constexpr int NORMAL_JIN_BI = 1;
    static constexpr int DIAMOND = 2;
    static constexpr int NEW_YEAR_MONEY = 3;
    static constexpr int CONSUME_NEW_YEAR_MONEY = 4;
    static constexpr int BLUE_POWER = 5;
    static constexpr int RED_POWER = 6;
    static constexpr int PURPLE_POWER = 7;
    static constexpr int YELLOW_POWER = 8;
    static constexpr int HAPPY_VALUE = 15;
    static constexpr int HERO_ICON = 16;
    static constexpr int SILVER_ICON = 17;
    static constexpr int FRIEND_VALUE = 18;
    static constexpr int SHOPPING_POINT = 19;
    static constexpr int SUPER_BALL = 20;
    static constexpr int TOLVIN_SCORE = 21;
};

struct Money : Material {
    explicit Money(const DataTable::Row& row);
};

struct UserMoney : UserMaterial {
    UserMoney(MaterialPtr entry, std::int64_t quantity)
        : UserMaterial(std::move(entry), quantity) {}
};

/// Recharged and gifted diamonds have ids of their own, but are held as `DIAMOND`.
class MoneyService : public AbstractMaterialService, public engine::Singleton<MoneyService> {
public:
    MoneyService();

    static Icon getIcon(int id) { return MoneyIconFactory.getIcon(id); }
    engine::NodePtr getIconSprite(int id) const override;

private:
    /// The kind's catalogue, which the service holds from its start.
    static Catalogue initMaterial();
    UserMaterialPtr makeHolding(MaterialPtr entry, std::int64_t quantity,
                                std::int64_t usedUp) const override;
    int heldAs(int id) const override;
};

}  // namespace material
