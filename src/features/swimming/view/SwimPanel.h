// The pet in the water, with the time that is left and the experience as it comes in. Closing this
// screen does not end the swim.
#pragma once

#include <cstdint>

#include "features/pet/Pet.h"
#include "foundation/dialog/Panel.h"
#include "native/Value.h"

namespace swimming {

class SwimPanel : public Panel {
public:
    SwimPanel(int suit, int petId) : _suit(suit), _petId(petId) {}

    /// Also starts the count-down, whose closing message must lie above the screen.
    void show();

private:
    void init() override;
    void dispose(bool closedByButton) override;

    void showSwimmer(const pet::PetPtr& pet);
    void tick();
    void showExperience(std::int64_t exp);
    void stop();
    void onStopped(nxq::View reply);

    int _suit;
    int _petId;
    std::int64_t _secondsLeft = 0;
    engine::Subscription _timer;
    engine::Node* _view = nullptr;
};

}  // namespace swimming
