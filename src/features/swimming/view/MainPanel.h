// The poolside: the player picks a swimsuit, buying it if need be, and sends the follow pet in.
#pragma once

#include "foundation/dialog/Panel.h"
#include "native/Value.h"

namespace swimming {

class MainPanel : public Panel {
public:
    void show();

private:
    void init() override;
    void dispose(bool closedByButton) override;

    void onSuit(int suit);
    void buy(int suit);
    void onBought(int suit, nxq::View reply);
    void choose(int suit);
    void drawSuits();

    void go();
    void join(int suit, int petId);
    void onJoined(int suit, int petId, nxq::View reply);

    engine::Node* _view = nullptr;
    /// 0 for none.
    int _chosenSuit = 0;
};

}  // namespace swimming
