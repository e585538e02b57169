// Clothes, from "data/clothes.tsv". No screen dresses the player, so they only arrive as rewards.
#pragma once

#include <optional>
#include <string>

#include "engine/Context.h"
#include "features/material/AbstractMaterialService.h"
#include "features/material/IconFactory.h"

namespace material {

class Clothes : public Material {
public:
    explicit Clothes(const DataTable::Row& row);

    int getClothesId() const { return getId(); }
    /// 0 for none.
    int getSuitId() const { return _suitId; }
    int getKingPower() const { return _kingPower; }
    static std::optional<int> getClothNo() { return std::nullopt; }

    const std::string& getParts() const { return _parts; }
    void setParts(std::string parts) { _parts = std::move(parts); }
    const std::string& getFileName() const { return _fileName; }
    void setFileName(std::string fileName) { _fileName = std::move(fileName); }

private:
    std::string _parts;
    std::string _fileName;
    int _suitId;
    int _kingPower;
};

struct UserClothes : UserMaterial {
    /// Unlike the other holdings it takes the quantity last.
    UserClothes(MaterialPtr entry, std::int64_t usedUp, std::int64_t quantity = 1)
        : UserMaterial(std::move(entry), quantity, usedUp) {}

    bool isWearing() const { return getUsedUp() > 0; }
    const std::string& getParts() const { return getMaterialAs<Clothes>().getParts(); }
};

class ClothesService : public AbstractMaterialService, public engine::Singleton<ClothesService> {
public:
    ClothesService();

    static Icon getIcon(int id) { return ClothesIconFactory.getIcon(id); }
    engine::NodePtr getIconSprite(int id) const override;

private:
    /// The kind's catalogue, which the service holds from its start.
    static Catalogue initMaterial();
    UserMaterialPtr makeHolding(MaterialPtr entry, std::int64_t quantity,
                                std::int64_t usedUp) const override;
};

}  // namespace material
