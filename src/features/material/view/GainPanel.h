// One row of the gain pop-up: the icon of a material or a pet, and its amount.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "features/material/MaterialCommonData.h"

namespace material {

/// A row's node, with the spots that take its icon and its amount.
class CommonGainView : public engine::Node {
public:
    CommonGainView(engine::NodePtr row, engine::Node& iconSpot, engine::Node& numSpot)
        : _row(std::move(row)), _iconSpot(iconSpot), _numSpot(numSpot) {}

    void setIcon(const engine::NodePtr& icon) { _iconSpot.addChild(icon); }
    void setNum(const engine::NodePtr& num) { _numSpot.addChild(num); }
    engine::Node& getContainer() const { return *_row; }

private:
    void init() override { addChild(_row); }

    engine::NodePtr _row;
    engine::Node& _iconSpot;
    engine::Node& _numSpot;
};

struct GainViewFactory {
    /// A pet (type 100) shows its round picture, any other good the icon of its kind.
    static std::shared_ptr<CommonGainView> create(int type, int id, std::int64_t num,
                                                  std::string_view rowLayout);
};

/// One row: its good and its view, which it holds until `destory`.
class AbstractGainPanel {
public:
    AbstractGainPanel(const MaterialCommonData& good, std::string_view rowLayout)
        : _good(good),
          _view(GainViewFactory::create(good.getType(), good.getId(), good.getNum(), rowLayout)) {}
    virtual ~AbstractGainPanel() = default;

    /// Hands the finished view over, at once.
    void handler(
        const std::function<void(const std::shared_ptr<CommonGainView>&)>& callback) const {
        callback(_view);
    }

    const MaterialCommonData& getData() const { return _good; }
    const std::shared_ptr<CommonGainView>& getView() const { return _view; }
    /// Lets go of the view, which its slot holds by then.
    void destory() { _view.reset(); }

private:
    MaterialCommonData _good;
    std::shared_ptr<CommonGainView> _view;
};

struct GainPanelFactory {
    using Maker = std::unique_ptr<AbstractGainPanel> (*)(const MaterialCommonData& good,
                                                         std::string_view rowLayout);

    /// The kind of row that shows a good of this material type.
    static Maker getPanel(int type);
};

}  // namespace material
