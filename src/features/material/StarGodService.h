// The star gods of "data/stargods.tsv", their effects, and the pieces that the player owns. Those
// are filed by their own ids, and every look-up asks the server anew.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "connection/cache/caches.h"
#include "engine/Context.h"
#include "features/material/IconFactory.h"
#include "features/material/MaterialService.h"
#include "features/material/StarGod.h"

namespace material {

class StarGodService : public MaterialService, public engine::Singleton<StarGodService> {
public:
    StarGodService();

    /// Of loads that overlap, only the latest is answered.
    void loadUserMaterial(Callback<const Holdings&> callback = nullptr);

    /// The effects in a pet's slots, "4:3#-1#0": an id and a level, a locked and an empty slot.
    static std::vector<StarGodEffect> getStarGodEffects(std::string_view slots);
    /// Id and level are compared as they are written, so the level "03" finds nothing.
    static std::optional<StarGodEffect> getStarGodEffect(std::string_view id,
                                                         std::string_view level);
    /// Name, level and effect, each ended by a line break. Empty for an unknown id. The level is
    /// taken as written, as the slots' effects take it.
    std::string getInfoByLevel(int id, std::string_view level) const;

    static Icon getIcon(int id) { return StarGodIconFactory.getIcon(id); }
    engine::NodePtr getIconSprite(int id) const override;

    bool isLoaded() const override { return _cache.get() != nullptr; }
    /// A push does not tell a piece's own id, so only a load files one.
    void addUserMaterial(const UserMaterialPtr& /*holding*/) override {}

private:
    /// The kind's catalogue, which the service holds from its start.
    static Catalogue initMaterial();
    void withHoldings(Callback<const Holdings&> callback) override;
    /// A reply without its list changes nothing, and gives null.
    const Holdings* initUserMaterialData(nxq::View reply);

    Online<const Holdings*> _cache;
};

}  // namespace material
