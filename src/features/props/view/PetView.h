// The base of the use dialogs' tiles: a pet to tap or hold, until it can take no more of the item.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "features/pet/Pet.h"
#include "foundation/dialog/Panel.h"

namespace props {

class PetView : public Panel {
public:
    using Listener = std::function<void(const PetView&)>;

    const pet::Pet& getPet() const { return *_pet; }
    /// Takes the pet's record after a change.
    virtual void update(const pet::PetPtr& pet);

    void addOnClickListener(Listener listener) { _callback = std::move(listener); }
    void addOnLongClickListener(Listener listener) { _onLongClickCallBack = std::move(listener); }

    // A badge only marks the pet as busy; the tile stays usable.
    void setIsInWarrior(bool inWarrior) { setBadge(WARRIOR_BADGE, inWarrior); }
    void setIsInSwiming(bool swimming) { setBadge(SWIM_BADGE, swimming); }

protected:
    PetView(std::string_view filename, pet::PetPtr pet)
        : _filename(filename), _pet(std::move(pet)) {}

    /// Draws what this kind of tile tells of the pet: once when it is built, then at each change.
    virtual void showValues() = 0;
    /// Greys the tile out for good; it then ignores touches.
    void onLimit();

    void setText(std::string_view path, std::string text);
    /// Shows "part/whole" in the text of that name on the bar "progress", and fills the bar.
    void showProgress(std::string_view text, std::int64_t part, std::int64_t whole);

    using Panel::update;

    engine::Sprite* _view = nullptr;

private:
    struct Badge {
        std::string_view frame;
        int tag;
        /// On the icon.
        float x, y;
    };

    static constexpr Badge WARRIOR_BADGE{"activity/props/warrior.png", 1, 50, 12};
    static constexpr Badge SWIM_BADGE{"activity/props/swim.png", 0, 50, 90};

    void init() override;
    void initData();
    void notify(const Listener& listener) const;
    void onPressStateChangedToPressed();
    void onPressStateChangedToNormal();
    void setBadge(const Badge& badge, bool shown);

    std::string_view _filename;
    pet::PetPtr _pet;
    bool _onLimit = false;
    Listener _callback;
    Listener _onLongClickCallBack;
};

}  // namespace props
