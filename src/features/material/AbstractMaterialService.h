// The service of a kind that is held by quantity: it loads the holdings once for each connection,
// and asks the server to use them. Look-ups answer before they return when the kind is loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "connection/cache/CachedLoad.h"
#include "features/material/MaterialService.h"

namespace material {

class AbstractMaterialService : public MaterialService {
public:
    /// Without a callback it always loads anew.
    void getUserMaterials(Callback<const Holdings&> callback = nullptr);
    /// The answer has an entry for every id, null for what is not held.
    void getUserMaterialsById(std::vector<int> ids, Callback<const Holdings&> callback);

    /// `targets` is as a rule one pet's id. A refusal shows its messages before the callback gets
    /// the reply. When none is held nothing is sent, and the callback gets an absent reply at once.
    void useMaterial(int id, std::int64_t quantity, const std::vector<std::int64_t>& targets,
                     Reply callback = nullptr);

    bool isLoaded() const override { return _load.peek() != nullptr; }
    void addUserMaterial(const UserMaterialPtr& holding) override;

protected:
    AbstractMaterialService(int type, Catalogue catalogue);

    /// The holdings of each group in turn.
    void getGrouped(std::vector<int> groups, int (*groupOf)(const UserMaterial&),
                    Callback<const HoldingList&> callback);

private:
    void withHoldings(Callback<const Holdings&> callback) override;
    std::optional<const Holdings*> initUserMaterialData(nxq::View rows);

    CachedLoad<const Holdings*> _load;
};

}  // namespace material
