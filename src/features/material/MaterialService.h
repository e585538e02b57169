// What every kind of material offers to the amount updates and the gain pop-up: its catalogue, its
// icons and the player's holdings.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Node.h"
#include "features/material/UserMaterial.h"
#include "foundation/common/Callback.h"
#include "foundation/resource/DataTable.h"

namespace material {

using Catalogue = EntryMap<int, MaterialPtr>;

/// Makes an `Entry` of each row of a data file.
template <class Entry>
Catalogue loadCatalogue(std::string_view file) {
    Catalogue catalogue;
    DataTable::forEachRow(file, [&](const DataTable::Row& row) {
        catalogue.push(row.integer("id"), std::make_shared<const Entry>(row));
    });
    return catalogue;
}

class MaterialService {
public:
    virtual ~MaterialService() = default;

    int getMaterialType() const { return _type; }
    const Catalogue& getMaterialsMap() const { return _materialsMap; }
    /// Null for an id that the catalogue lacks.
    const Material* getMaterialById(int id) const { return _materialsMap.get(id).get(); }
    /// Never null: see "IconFactory.h".
    virtual engine::NodePtr getIconSprite(int id) const = 0;

    /// Whether the holdings were loaded on this connection.
    virtual bool isLoaded() const = 0;
    /// Answers with null when the player holds none.
    void getUserMaterialById(int id, Callback<const UserMaterialPtr&> callback);
    void getUserMaterialList(Callback<const HoldingList&> callback);

    /// Null, with a warning, for an id that the catalogue lacks.
    UserMaterialPtr getNewUserMaterial(int id, std::int64_t quantity,
                                       std::int64_t usedUp = 0) const;
    virtual void addUserMaterial(const UserMaterialPtr& holding) = 0;
    void removeUserMaterial(int id) { _myMaterialsMap.remove(heldAs(id)); }

protected:
    MaterialService(int type, Catalogue catalogue)
        : _type(type), _materialsMap(std::move(catalogue)) {}

    /// Hands the holdings to a look-up, after a load if the kind needs one.
    virtual void withHoldings(Callback<const Holdings&> callback) = 0;
    virtual UserMaterialPtr makeHolding(MaterialPtr entry, std::int64_t quantity,
                                        std::int64_t usedUp) const;
    /// The id under which a material is held.
    virtual int heldAs(int id) const { return id; }

    Holdings _myMaterialsMap;

private:
    int _type;
    Catalogue _materialsMap;
};

}  // namespace material
