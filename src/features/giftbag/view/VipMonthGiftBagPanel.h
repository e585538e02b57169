// The month bag's choice: the player puts in one pack pet of the ancient races, which the bag
// then feeds.
#pragma once

#include <array>
#include <optional>

#include "features/giftbag/GiftBag.h"
#include "features/pet/events.h"
#include "foundation/dialog/Panel.h"

namespace giftbag {

class VipMonthGiftBagPanel : public PanelWithImages<VipMonthGiftBagPanel> {
public:
    static constexpr std::array pngs{"activity/giftbag/month/month.png",
                                     "activity/giftbag/giftbag.png",
                                     "activity/giftbag/giftbag2.png"};
    static constexpr std::array RACE_IDS{1144, 1145, 1187, 1220, 1221};
    static constexpr int MAX_LEVEL = 99;
    static constexpr float PET_SCALE = 1.7f;

    VipMonthGiftBagPanel(Claim claim, vip::VipInfo info)
        : _claim(std::move(claim)), _info(std::move(info)) {}

private:
    void init() override;
    void put();
    void onPick(const pet::PetPtr& pet);
    void onPackUpdate(const pet::PackUpdateEvent& event);
    void clearPet();
    void get();

    Claim _claim;
    vip::VipInfo _info;
    engine::Node* _pet = nullptr;
    std::optional<int> _petId;
};

}  // namespace giftbag
