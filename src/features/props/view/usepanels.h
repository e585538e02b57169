// Chooses among the five item-use dialogs, one for each use type.
#pragma once

#include <memory>

#include "features/props/view/UsePanel.h"

namespace props {

using UsePanelFactory = std::shared_ptr<UsePanel> (*)(const material::UserMaterialPtr& holding,
                                                      const material::MaterialUseDefine& rule);

/// Null for a number that is no use type.
UsePanelFactory getUsePanel(material::UseType useType);

}  // namespace props
