// The player's boat on the open sea, with the time to its arrival.
#pragma once

#include "foundation/dialog/Panel.h"

namespace onepiece {

class SailingPanel : public Panel {
public:
    /// For after the panel has been added: the very first tick may have it replaced.
    void startCountDown();

private:
    void init() override;
    void tick();

    engine::Layout* _layout = nullptr;
};

}  // namespace onepiece
