// The frame of the item-use dialogs: the item on one side, the pets that can take it on the other.
// It only sends requests; the outcome shows through the pushes that follow.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "features/material/AmountUpdateEvent.h"
#include "features/material/MaterialUseService.h"
#include "features/pet/PetService.h"
#include "features/props/view/PetView.h"

namespace props {

class UsePanel : public Panel {
public:
    UsePanel(material::UserMaterialPtr holding, const material::MaterialUseDefine& rule)
        : _data(std::move(holding)), _param(rule.getParam()) {}

protected:
    struct Arrangement {
        std::string_view layout;
        std::size_t petsPerRow;
        /// Between the tiles of a row, which lie from its left end.
        float gap = 0;
        /// Of each tile to the right of the middle of its place.
        float offset = 0;
    };

    /// Rows of two tiles, 10 apart.
    virtual Arrangement getArrangement() const {
        return {.layout = "activity/props/use_panel.csb", .petsPerRow = 2, .gap = 10};
    }
    virtual std::string getDesc() const = 0;
    /// Asks for the pets that can take the item.
    virtual void loadPets(pet::PetService::ListCallback done) const = 0;
    virtual std::shared_ptr<PetView> getPetIcon(pet::PetPtr pet) const = 0;
    /// Whether a long press asks for a count. Otherwise it acts as a tap.
    virtual bool hasBatchUse() const { return false; }
    /// Lists the first pets, once.
    virtual void loadItem(const pet::PetList& pets);

    /// The level, grade or property that the item's rule names.
    int getKey() const { return static_cast<int>(_param); }
    /// Null for a pet that is not listed.
    PetView* findPetView(int petId) const;

    std::vector<PetView*> _petViews;

private:
    void init() override;
    void dispose(bool closedByButton) override;
    void updateData();
    void updateNum();
    struct Row {
        engine::NodePtr node;
        /// The place of the first pet after the row.
        std::size_t next;
    };

    /// The row that starts with the pet at that place, counted from 0.
    Row getContent(std::size_t position);
    /// The pet's tile, in a holder of its size.
    engine::NodePtr getItem(std::size_t position);
    void scoll();

    void use(const PetView& tile);
    void useBatch(const PetView& tile);
    void send(int petId, std::int64_t count) const;
    static void materialNotEnough();

    void onAmountChanged(const material::AmountUpdateEvent& event);
    void onPetUpdate(const pet::PetUpdateEvent& event);

    material::UserMaterialPtr _data;
    double _param;
    pet::PetList _pets;
    engine::Node* _view = nullptr;
    engine::ListView* _listView = nullptr;
};

}  // namespace props
