// One gift bag on one screen: its id, the button that claims it, and the choice that the player
// must make first, if any.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "connection/message/helper.h"
#include "engine/ui/Widget.h"
#include "features/vip/VipInfo.h"
#include "foundation/common/Callback.h"

namespace giftbag {

/// What a choice screen calls once the player has chosen: the choice index, the pet id, and
/// whether to show the pet's change.
using Claim = std::function<void(std::optional<int> choiceIndex, std::optional<int> petId,
                                 bool showPetChange)>;
/// Opens a choice screen, such as `openChoice<VipWeekGiftBagPanel>`.
using ChoicePanel = void (*)(Claim claim, const vip::VipInfo& param);

class GiftBag;

/// A row of a configuration table.
struct GiftBagRow {
    std::optional<int> id{};
    /// By VIP level, from level 1.
    std::span<const int> data{};
    ChoicePanel pc = nullptr;
    GiftBag (*factory)(const GiftBagRow& row, const vip::VipInfo& param) = nullptr;
};

class GiftBag {
public:
    using Tap = std::function<void(GiftBag& bag)>;

    GiftBag(std::optional<int> id, ChoicePanel panel, std::optional<vip::VipInfo> param)
        : _id(id), _panel(panel), _param(std::move(param)) {}

    static GiftBag create(const GiftBagRow& row, const vip::VipInfo& param) {
        return row.factory(row, param);
    }

    /// None when the player's VIP level has no such bag.
    std::optional<int> getId() const { return _id; }

    /// The bag must stay where it is while the button lives.
    void bind(engine::Widget& button, Tap callback);
    /// A claimed bag's button is disabled; any other code makes it claim.
    void setCheckResult(int code);
    /// Opens the choice screen first where there is one. The button is disabled as soon as the
    /// claim succeeds, before the callback runs.
    void gainGiftBag(int materialKey, Reply callback) const;

private:
    std::optional<int> _id;
    ChoicePanel _panel;
    std::optional<vip::VipInfo> _param;
    std::weak_ptr<engine::Node> _button;
    Tap _callback;
};

/// Where the player's VIP level stands in a table by level from 1; none when the table has no row
/// for it.
std::optional<std::size_t> levelIndex(const vip::VipInfo& info, std::size_t size);

/// A bag with the row's id.
struct GiftBagCommonFactory {
    static GiftBag create(const GiftBagRow& row, const vip::VipInfo& param) {
        return {row.id, row.pc, param};
    }
};

/// A bag whose id follows the VIP level; a level outside the row has none.
struct VipLevelFactory {
    static GiftBag create(const GiftBagRow& row, const vip::VipInfo& param);
};

}  // namespace giftbag
