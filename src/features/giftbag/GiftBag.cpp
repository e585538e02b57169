/*
 * Finds the id of a gift bag and carries out its claim. A factory builds the bag from a table row
 * and the VIP record, `bind` ties it to a button, and `setCheckResult` either disables that button
 * or wires the tap. `gainGiftBag` then claims directly or through the choice screen.
 */
#include "features/giftbag/GiftBag.h"

#include "features/giftbag/GiftBagService.h"
#include "foundation/dialog/modal.h"
#include "foundation/ui/uihelper.h"

namespace giftbag {

namespace {

// The button is held weakly, since its screen may have closed before the reply.
void disable(const std::weak_ptr<engine::Node>& button) {
    if (const auto node = button.lock())
        uihelper::setButtonDisabled(static_cast<engine::Widget&>(*node));
}

}  // namespace

std::optional<std::size_t> levelIndex(const vip::VipInfo& info, std::size_t size) {
    const int level = info.getVipLevel().value_or(0);
    // A missing level counts as 0 and has no place. In a table of six, level 3 gives index 2,
    // while level 7 gives none.
    if (level < 1 || static_cast<std::size_t>(level) > size) return std::nullopt;
    return static_cast<std::size_t>(level - 1);
}

GiftBag VipLevelFactory::create(const GiftBagRow& row, const vip::VipInfo& param) {
    const auto index = levelIndex(param, row.data.size());
    return {index ? std::optional(row.data[*index]) : std::nullopt, row.pc, param};
}

void GiftBag::bind(engine::Widget& button, Tap callback) {
    _button = button.weak_from_this();
    _callback = std::move(callback);
}

void GiftBag::setCheckResult(int code) {
    const auto button = _button.lock();
    if (!button) return;
    auto& widget = static_cast<engine::Widget&>(*button);
    if (code == GiftBagResult::HAS_GAINED) return uihelper::setButtonDisabled(widget);
    // Codes other than `HAS_GAINED` end here, `OVER_LIMIT` included.
    uihelper::addNodeClickEventListener(widget, [this] { _callback(*this); });
}

void GiftBag::gainGiftBag(int materialKey, Reply callback) const {
    // Without an id nothing is sent and `callback` never runs.
    if (!_id) return;
    auto onReply = [button = _button, callback](nxq::View reply) {
        if (GiftBagService::resultOf(reply) == GiftBagResult::SUCCESS) disable(button);
        callback(reply);
    };
    // `claim` owns copies of all it uses, so a choice screen can call it later without this bag.
    // The loading hold is taken inside, hence not while the player is still choosing.
    const Claim claim = [id = *_id, materialKey, onReply](std::optional<int> choiceIndex,
                                                          std::optional<int> petId,
                                                          bool showPetChange) {
        GiftBagService::getInstance().gainGiftBag({.id = id,
                                                   .materialKey = materialKey,
                                                   .choiceIndex = choiceIndex,
                                                   .petId = petId,
                                                   .showPetChange = showPetChange},
                                                  Guarded::holding(modal::holdLoading(), onReply));
    };
    if (!_panel || !_param) return claim(std::nullopt, std::nullopt, false);
    _panel(claim, *_param);
}

}  // namespace giftbag
