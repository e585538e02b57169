/*
 * Picks an item-use dialog by use type and builds it through one factory signature. The dialogs
 * differ in the hooks they override: which pets are loaded, which tile shows a pet, the hint, the
 * arrangement and batch use. `getKey` feeds these hooks and means something else in each family: a
 * level limit, a gift or a property. Two dialogs derive from another one here, so a change to the
 * parent reaches them unless they override it.
 */
#include "features/props/view/usepanels.h"

#include <fmt/format.h>

#include "features/pet/vocabularies.h"
#include "features/props/view/petviews.h"
#include "features/swimming/SwimmingData.h"
#include "features/warrior/view/dialog.h"

namespace props {
namespace {

using pet::PetBattlePropertyService;
using pet::PetPtr;
using pet::PetService;
using ListCallback = PetService::ListCallback;

class UseExpFruitPanel : public UsePanel {
public:
    using UsePanel::UsePanel;

private:
    std::string getDesc() const override { return "长按可以批量使用道具哦"; }
    bool hasBatchUse() const override { return true; }

    void loadPets(ListCallback done) const override {
        PetService::getInstance().getMyPetsUnderLevel(PetService::MAX_LEVEL, std::move(done));
    }

    std::shared_ptr<PetView> getPetIcon(PetPtr pet) const override {
        return engine::create<UseExpFruitPetView>(std::move(pet));
    }

    // The base call goes first. Both marks look tiles up by pet id, and a pet that has no tile at
    // that moment is passed over.
    void loadItem(const pet::PetList& pets) override {
        UsePanel::loadItem(pets);
        addWarriorIcon();
        addSwimIcon();
    }

    void addWarriorIcon() {
        for (const int petId : warrior::dialog::getJoinedPetIds()) {
            // The pets are loaded by level, so a joined pet may have no tile here.
            if (PetView* tile = findPetView(petId)) tile->setIsInWarrior(true);
        }
        // The stop event clears the mark on each tile, joined or not, which saves asking for the
        // ids again.
        keep(bus().addEventListener(warrior::WarriorStopEvent::STOP, [this] {
            for (PetView* tile : _petViews) tile->setIsInWarrior(false);
        }));
    }

    void addSwimIcon() {
        const auto& swim = swimming::SwimmingData::getInstance();
        // The pet's id is asked for only during a swim. Without a swim or a tile the pointer is
        // null, and no listener is added.
        PetView* tile = swim.isSwimming() ? findPetView(swim.swimPetId()) : nullptr;
        if (!tile) return;
        tile->setIsInSwiming(true);
        keep(swimming::SwimmingEventDispatcher::getInstance().addEventListener(
            swimming::SwimmingEvent::END_SWIMMING, [tile] { tile->setIsInSwiming(false); }));
    }
};

// The key is the level limit and is used in three places that must agree. With a key of 50 the
// hint names 50, pets under level 50 are asked for, and the tile gets 50 in place of its default
// `MAX_LEVEL`. The warrior and swimming marks are inherited.
class UseLimitLevelFruitPanel : public UseExpFruitPanel {
public:
    using UseExpFruitPanel::UseExpFruitPanel;

private:
    std::string getDesc() const override {
        return fmt::format("选择一个需要提升到{}级的精灵", getKey());
    }

    bool hasBatchUse() const override { return false; }

    void loadPets(ListCallback done) const override {
        PetService::getInstance().getMyPetsUnderLevel(getKey(), std::move(done));
    }

    std::shared_ptr<PetView> getPetIcon(PetPtr pet) const override {
        return engine::create<UseLimitLevelFruitPetView>(std::move(pet), getKey());
    }
};

class UseGeniusItemPanel : public UsePanel {
public:
    using UsePanel::UsePanel;

private:
    Arrangement getArrangement() const override {
        return {.layout = "activity/props/use_panel.csb", .petsPerRow = 2, .offset = 5};
    }

    std::string getDesc() const override {
        return PetBattlePropertyService::getGiftDescByGift(getKey());
    }

    void loadPets(ListCallback done) const override {
        PetService::getInstance().getMyPetsCanAddGenius(getKey(), std::move(done));
    }

    std::shared_ptr<PetView> getPetIcon(PetPtr pet) const override {
        return engine::create<UseGeniusItemPetView>(std::move(pet));
    }
};

class UseLearnItemPanel : public UsePanel {
public:
    using UsePanel::UsePanel;

protected:
    // Protected, because the forget dialog puts the same label into its own hint.
    std::string getPropertyLabel() const {
        return PetBattlePropertyService::getPropertyDescByPropertyId(getKey());
    }

private:
    Arrangement getArrangement() const override {
        return {.layout = "activity/props/use_panel2.csb", .petsPerRow = 1};
    }
    bool hasBatchUse() const override { return true; }

    std::string getDesc() const override {
        return fmt::format("长按可以批量增加{}学习力哦", getPropertyLabel());
    }

    void loadPets(ListCallback done) const override {
        PetService::getInstance().getMyPetsCanAddLearn(getKey(), std::move(done));
    }

    std::shared_ptr<PetView> getPetIcon(PetPtr pet) const override {
        return engine::create<UseLearnItemPetView>(std::move(pet));
    }
};

// Keeps the arrangement and the property label of the learn dialog, and replaces the hint, the pet
// query, the tile and batch use.
class UseForgetItemPanel : public UseLearnItemPanel {
public:
    using UseLearnItemPanel::UseLearnItemPanel;

private:
    bool hasBatchUse() const override { return false; }

    std::string getDesc() const override {
        return fmt::format("使用该物品可以遗忘{}学习力哦", getPropertyLabel());
    }

    void loadPets(ListCallback done) const override {
        PetService::getInstance().getMyPetUpLearn(getKey(), 0, std::move(done));
    }

    std::shared_ptr<PetView> getPetIcon(PetPtr pet) const override {
        // Points that fall would not reach the limit that the learn tile waits for, so this tile
        // takes any change as its end.
        return engine::create<UseForgetItemPetView>(std::move(pet));
    }
};

// Each instance is a plain function of the same signature, so its address fits `UsePanelFactory`
// although the dialog types are private to this namespace.
template <class Dialog>
std::shared_ptr<UsePanel> make(const material::UserMaterialPtr& holding,
                               const material::MaterialUseDefine& rule) {
    return engine::create<Dialog>(holding, rule);
}

}  // namespace

UsePanelFactory getUsePanel(material::UseType useType) {
    using enum material::UseType;
    // There is no default label, so a compiler that warns of unhandled enumerators can point here
    // when a use type is added.
    switch (useType) {
        case EXP_FRUIT: return make<UseExpFruitPanel>;
        case LIMIT_LEVEL_FRUIT: return make<UseLimitLevelFruitPanel>;
        case GENIUS_ITEM: return make<UseGeniusItemPanel>;
        case LEARN_ITEM: return make<UseLearnItemPanel>;
        case FORGET_ITEM: return make<UseForgetItemPanel>;
    }
    // Reached by a value outside the listed cases, which an enum made from a number can hold. The
    // caller must test the pointer before calling it.
    return nullptr;
}

}  // namespace props
