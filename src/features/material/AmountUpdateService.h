// Applies the server's amount pushes to the holdings, and files what each request granted under the
// reward key that the request carried:
//
//     const int key = AmountUpdateService::getInstance().getServerMaterialKey();
//     GiftClient::claim(key, [key] { Gain::showBonus(key); });
#pragma once

#include <optional>
#include <vector>

#include "engine/Context.h"
#include "features/material/MaterialCommonData.h"
#include "features/material/MaterialFailData.h"
#include "foundation/common/EntryMap.h"
#include "native/Value.h"

namespace material {

class AmountUpdateService : public engine::Singleton<AmountUpdateService> {
public:
    /// Starts to follow the pushes. Calling it again does no harm.
    void init();

    int getServerMaterialKey() { return ++_lastKey; }

    // Both forget what they give, and give none when nothing is filed.
    std::optional<std::vector<MaterialCommonData>> getServerMaterialValue(int key);
    std::optional<std::vector<MaterialFailData>> getMaterialFailDatas(int key);

private:
    void onAmountUpdated(nxq::View push);
    void onReachMax(nxq::View push);

    int _lastKey = 0;
    EntryMap<int, std::vector<MaterialCommonData>> _goods;
    EntryMap<int, std::vector<MaterialFailData>> _refusals;
};

}  // namespace material
