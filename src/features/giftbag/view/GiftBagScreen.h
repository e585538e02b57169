// What the two main gift-bag screens share: the bags bound to their buttons, the count of bags
// claimed in this run, and the claim itself.
#pragma once

#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "features/giftbag/GiftBag.h"
#include "features/giftbag/GiftBagEvent.h"
#include "features/giftbag/GiftBagService.h"
#include "features/material/AmountUpdateService.h"
#include "features/material/Gain.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/uihelper.h"

namespace giftbag {

/// A bag of a screen: where it comes from, its button and what its claim tells.
struct ScreenBag {
    const GiftBagRow* row;
    std::string_view button;
    GiftBagEvent::Key key;
};

/// `Self` names its `BAG_COUNT`, its `pngs` and its `bags`, and may hide `onRefused`.
template <class Self>
class GiftBagScreen : public PanelWithImages<Self> {
public:
    /// As of the last start-up check and the claims since.
    static bool isAllGain() { return count() == Self::BAG_COUNT; }

    explicit GiftBagScreen(vip::VipInfo info) : _info(std::move(info)) {}

protected:
    struct Count {
        int value = 0;
    };

    static int& count() { return engine::Context::get<Count>().value; }

    /// The bags that the player's VIP level has, for a check: a bag without an id counts as
    /// claimed.
    static std::vector<int> idsToCheck(const vip::VipInfo& info) {
        std::vector<int> ids;
        for (const ScreenBag& bag : Self::bags) {
            if (const auto id = GiftBag::create(*bag.row, info).getId())
                ids.push_back(*id);
            else
                ++count();
        }
        return ids;
    }

    /// Counts the claimed bags of a check, and says whether one can be claimed.
    static bool tally(const ResultMap& codes) {
        bool claimable = false;
        for (const auto& [id, code] : codes) {
            if (code == GiftBagResult::SUCCESS) claimable = true;
            if (code == GiftBagResult::HAS_GAINED) ++count();
        }
        return claimable;
    }

    static void onGained(int materialKey, GiftBagEvent::Key key) {
        material::Gain::showBonus(materialKey);
        ++count();
        bus().dispatchEvent(GiftBagEvent(GiftBagEvent::GAIN, key));
    }

    static void onRefused(nxq::View /*reply*/) {}

    /// Binds each bag to its button under the node, and checks them all.
    void bindBags(engine::Node& parent) {
        for (const ScreenBag& screenBag : Self::bags) {
            GiftBag& bag = _bags.emplace_back(GiftBag::create(*screenBag.row, _info));
            auto& button = parent.child<engine::Widget>(screenBag.button);
            bag.bind(button, [key = screenBag.key](GiftBag& tapped) { claim(tapped, key); });
            if (!bag.getId()) uihelper::setButtonDisabled(button);
        }
        std::vector<int> ids;
        for (const GiftBag& bag : _bags)
            if (bag.getId()) ids.push_back(*bag.getId());
        GiftBagService::getInstance().checkBatchGiftBag(
            ids, this->guarded([this](const ResultMap& codes) {
                for (GiftBag& bag : _bags) {
                    if (!bag.getId()) continue;
                    if (const auto code = codes.find(*bag.getId()); code != codes.end())
                        bag.setCheckResult(code->second);
                }
            }));
    }

    const vip::VipInfo& info() const { return _info; }

private:
    /// What happens after the reply needs no screen, and also happens when it has closed.
    static void claim(GiftBag& bag, GiftBagEvent::Key key) {
        const int materialKey = material::AmountUpdateService::getInstance().getServerMaterialKey();
        bag.gainGiftBag(materialKey, [materialKey, key](nxq::View reply) {
            if (GiftBagService::resultOf(reply) == GiftBagResult::SUCCESS)
                onGained(materialKey, key);
            else
                Self::onRefused(reply);
        });
    }

    vip::VipInfo _info;
    /// Stable, for the buttons' taps point at them.
    std::deque<GiftBag> _bags;
};

}  // namespace giftbag
