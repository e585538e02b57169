// One row of the gain pop-up: the icon of a material or a pet, and its amount.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "features/material/MaterialCommonData.h"

namespace material {

class AbstractGainPanel : public engine::Node {
public:
    explicit AbstractGainPanel(const MaterialCommonData& good) : _good(good) {}

    const MaterialCommonData& getData() const { return _good; }

private:
    void init() override;
    virtual engine::NodePtr createIcon() const = 0;

    MaterialCommonData _good;
};

struct GainPanelFactory {
    static std::shared_ptr<AbstractGainPanel> getPanel(const MaterialCommonData& good);
};

}  // namespace material
