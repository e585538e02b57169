// The four tabs of a pet's profile.
#pragma once

#include "features/pet/PetDictionary.h"
#include "features/pet/events.h"
#include "foundation/dialog/Panel.h"

namespace pack {

class ProfileTab : public Panel {
public:
    explicit ProfileTab(pet::PetPtr pet) : _pet(std::move(pet)) {}

protected:
    /// Loads the layout that is named after the tab.
    void loadView(std::string_view name);

    pet::PetPtr _pet;
    engine::Node* _view = nullptr;
};

/// What the dictionary says of the pet's race.
class BasePanel : public ProfileTab {
public:
    using ProfileTab::ProfileTab;

private:
    void init() override;
    void initData();
    void initSeq(const pet::PetDictionary& kind);
    void initWeight(const pet::PetDictionary& kind);
    void initHeight(const pet::PetDictionary& kind);
    void initHobby(const pet::PetDictionary& kind);
    void initDistribute(const pet::PetDictionary& kind);
    void initDesc(const pet::PetDictionary& kind);
};

/// The guard stone, which it keeps up to date, and the way to another.
class GuardPanel : public ProfileTab {
public:
    using ProfileTab::ProfileTab;

private:
    void init() override;
    void initData();
    void onEquip();
    void onPetUpdate(const pet::PetUpdateEvent& event);
};

/// The three star-god slots.
class StarGodPanel : public ProfileTab {
public:
    using ProfileTab::ProfileTab;

private:
    void init() override;
    void initData();
};

/// The eight battle properties by source. Nothing is added up here: the totals are the server's.
class PropertyPanel : public ProfileTab {
public:
    using ProfileTab::ProfileTab;

private:
    void init() override;
    void initData();
    void initStar();
    void initGuard();
    void initLearn();
    void initGenius();
    void initProperty();
    void setCell(std::string_view column, int property, std::string text);
};

}  // namespace pack
