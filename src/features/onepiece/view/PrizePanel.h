// What a trip has brought: the boat's figures, the losses to robbers and the treasure box.
#pragma once

#include "features/onepiece/records.h"
#include "foundation/dialog/Panel.h"

namespace onepiece {

class PrizePanel : public Panel {
public:
    explicit PrizePanel(const TripResult& trip) : _trip(trip) {}

private:
    void init() override;
    void showBox();
    void showBoat();
    void setText(std::string_view name, std::string_view text);

    TripResult _trip;
    engine::Layout* _layout = nullptr;
};

}  // namespace onepiece
