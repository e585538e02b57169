// Loads the holdings of every kind with one request. No activity table names it: the kinds load
// their own.
#pragma once

#include <string>

#include "connection/cache/CachedLoad.h"
#include "features/material/MaterialClient.h"
#include "shell/activity/AbstractActivity.h"

namespace material {

class LoadMaterialService : public AbstractActivity {
public:
    /// Answers with the part of the reply that stands under the type's number.
    void getMaterialsByType(int type, Reply callback) {
        _all.get([type, callback](nxq::View all) { callback(all[std::to_string(type)]); });
    }

private:
    void _onStart() override { _all.load(); }

    CachedLoad<nxq::Value> _all{MaterialClient::loadAllUserMaterialData,
                                [](nxq::View reply) { return std::optional(reply.raw()); }};
};

}  // namespace material
