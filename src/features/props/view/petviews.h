// The five kinds of pet tile: what each shows of its pet, and when it greys out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "features/pet/PetService.h"
#include "features/props/view/PetView.h"

namespace props {

/// Level and experience. The pet is seen to eat at each change.
class UseExpFruitPetView : public PetView {
public:
    explicit UseExpFruitPetView(pet::PetPtr pet, int limitLevel = pet::PetService::MAX_LEVEL)
        : PetView("activity/props/use_expfruit_pet.csb", std::move(pet)), _limitLevel(limitLevel) {}

    void update(const pet::PetPtr& pet) override;

protected:
    virtual void updateExp();

private:
    void showValues() override { _initData(); }
    void _initData();
    void updateLevel();

    int _limitLevel;
};

/// The same, with a full bar at the highest level.
class UseLimitLevelFruitPetView : public UseExpFruitPetView {
public:
    using UseExpFruitPetView::UseExpFruitPetView;

private:
    void updateExp() override;
};

/// The aptitude grade. It greys out when that changes.
class UseGeniusItemPetView : public PetView {
public:
    explicit UseGeniusItemPetView(pet::PetPtr pet)
        : PetView("activity/props/use_geniusitem_panel.csb", std::move(pet)) {}

private:
    void showValues() override;

    std::optional<int> _genius;
};

/// The learned points. It greys out when a change reaches a limit.
class UseLearnItemPetView : public PetView {
public:
    explicit UseLearnItemPetView(pet::PetPtr pet)
        : PetView("activity/props/use_learnitem_pet.csb", std::move(pet)) {}

protected:
    /// Judges a property or the total that has changed since the tile was built.
    virtual void check(std::int64_t value, std::int64_t limit) {
        if (value >= limit) onLimit();
    }

private:
    using Shown = std::optional<std::int64_t>;

    void showValues() override;
    void updateWG() { updateValue(pet::PHYSICAL_ATTACK, "wg"); }
    void updateWF() { updateValue(pet::PHYSICAL_DEFENCE, "wf"); }
    void updateMG() { updateValue(pet::MAGIC_ATTACK, "mg"); }
    void updateMF() { updateValue(pet::MAGIC_DEFENCE, "mf"); }
    void updateCG() { updateValue(pet::ULTIMATE_ATTACK, "cg"); }
    void updateCF() { updateValue(pet::ULTIMATE_DEFENCE, "cf"); }
    void updateHP() { updateValue(pet::MAX_HP, "hp"); }
    void updateSD() { updateValue(pet::SPEED, "sd"); }
    void updateTotal();
    void updateValue(pet::PropertyId property, std::string_view text);
    void track(Shown& shown, std::int64_t value, std::int64_t limit);

    std::array<Shown, pet::SPEED> _values;
    Shown _total;
};

/// The same, greying out at any change.
class UseForgetItemPetView : public UseLearnItemPetView {
public:
    using UseLearnItemPetView::UseLearnItemPetView;

private:
    void check(std::int64_t /*value*/, std::int64_t /*limit*/) override { onLimit(); }
};

}  // namespace props
