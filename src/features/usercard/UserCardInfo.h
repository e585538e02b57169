// A player's public profile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/vip/VipType.h"
#include "native/Value.h"

namespace usercard {

/// The one table of VIP kinds, by the name that the card uses.
using VipTypes = vip::VipType;

struct UserCardInfo {
    static UserCardInfo parseInfo(nxq::View reply);

    /// The name on the nickname card, or none while no card is in use.
    std::optional<std::string> cardName() const;
    bool hasFamily() const { return familyId > 0; }

    std::optional<std::int64_t> uid;
    std::string nickname;
    /// A flag and a name, joined by "@".
    std::string nickNameCard;
    /// The account number.
    std::string did;
    /// The account's age, as the server words it.
    std::string regAge;
    VipTypes vipType = VipTypes::NON_VIP;
    std::optional<int> vipLvl;
    std::optional<int> familyIconId;
    std::int64_t familyId = 0;
    std::string familyName;
    std::optional<int> titleId;
    /// The highest combat power that the player ever had.
    std::int64_t everMaxZdl = 0;
    std::optional<int> activeDay;
};

}  // namespace usercard
