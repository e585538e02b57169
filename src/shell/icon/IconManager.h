// Makes, shows and keeps the icons of one layer; the HUD's manager also lines them up.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/Subscription.h"
#include "shell/icon/AbstractIcon.h"

/// Owns its icons, the hidden ones too. Destroying it leaves those that show in their layer.
class IconManager {
public:
    using Factory = std::unique_ptr<IconManager> (*)(const IconTable&, engine::Node& parent);

    // Shows the icons after construction, because a virtual call from the base constructor would
    // not reach `HudManager`, whose `_group` and sorted icons the override needs.
    template <std::derived_from<IconManager> Manager>
    static std::unique_ptr<IconManager> create(const IconTable& table, engine::Node& parent) {
        std::unique_ptr<IconManager> manager = std::make_unique<Manager>(table, parent);
        manager->showInParent();
        manager->watchSpecialIcons();
        return manager;
    }

    IconManager(const IconTable& table, engine::Node& parent);
    // The frame check captures `this`, so the manager must stay at one address. Deleting the
    // copies rules out implicit moves too.
    IconManager(const IconManager&) = delete;
    IconManager& operator=(const IconManager&) = delete;
    virtual ~IconManager() = default;

protected:
    // Passes no slot, so an icon without a position of its own lands on the default one.
    virtual void showInParent();

    std::vector<std::shared_ptr<AbstractIcon>> _icons;

private:
    void watchSpecialIcons();

    // Plain pointers to icons that `_icons` owns, which must stay there as long as the frame check
    // runs.
    std::vector<AbstractIcon*> _specialIcons;
    // Declared last, so it is destroyed first, before the pointers and icons that its callback
    // reads.
    engine::Subscription _frameCheck;
};

class HudManager : public IconManager {
public:
    HudManager(const IconTable& table, engine::Node& parent);

    float getGapX() const { return _group.gapX; }
    float getGapY() const { return _group.gapY; }
    std::optional<engine::Size> getHudDefaultSize() const { return _group.hudDefaultSize; }
    std::optional<OrderType> getOrderType() const { return _group.orderType; }

private:
    void showInParent() override;

    // Set after the base constructor has made the icons, so nothing there can rely on it.
    HudGroup _group;
};

// For a row of icons, as a group's `orderStrategy`: y stays as it is.
struct HorizontalOrderStrategy {
    static engine::Vec2 getNextCoordinate(engine::Vec2 slot, const HudManager& manager,
                                          const AbstractIcon& icon);
};

// The same for a column, where x stays as it is.
struct VerticalOrderStrategy {
    static engine::Vec2 getNextCoordinate(engine::Vec2 slot, const HudManager& manager,
                                          const AbstractIcon& icon);
};
