// One row of the gain pop-up: the icon of a material or a pet, and its amount.
#pragma once

#include "engine/scene/Node.h"
#include "features/material/MaterialCommonData.h"

namespace material {

class CommonGainView : public engine::Node {
public:
    explicit CommonGainView(const MaterialCommonData& good) : _good(good) {}

private:
    void init() override;

    MaterialCommonData _good;
};

}  // namespace material
