// One cell of a grid of items, and the detail area that describes an item.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "features/material/UserMaterial.h"

namespace props {

using material::UserMaterialPtr;

/// It belongs to its cell and goes with it, so keep the holding rather than the view.
class ItemView {
public:
    using OnSelect = std::function<void(const UserMaterialPtr&)>;

    /// Shows the holding in a fresh cell, and makes the cell tappable.
    static ItemView& bind(engine::Node& cell, const UserMaterialPtr& holding, OnSelect onSelect);
    static ItemView& of(engine::Node& cell) { return cell.component<ItemView>(); }

    /// Without a holding it is `destory`.
    void update(const UserMaterialPtr& holding);
    bool isVisible() const { return _data != nullptr; }
    const UserMaterialPtr& getData() const { return _data; }
    /// Empties and hides the cell for good.
    void destory();

private:
    void updateIcon(const material::UserMaterial& holding);
    void updateNum(const material::UserMaterial& holding);

    engine::Node* _view = nullptr;
    const engine::TouchListener* _listener = nullptr;
    UserMaterialPtr _data;
};

engine::NodePtr createIcon(const material::UserMaterial& holding);

/// Fills the area's "icon", "name" and "dec", or empties them when there is no holding.
void showDetail(const engine::Node& area, const UserMaterialPtr& holding);

}  // namespace props
