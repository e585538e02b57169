/*
 * Fills a profile from the server's reply and takes the card name out of its flagged text. Missing
 * texts become empty, and a missing VIP type reads as 0, NON_VIP.
 */
#include "features/usercard/UserCardInfo.h"

namespace usercard {

UserCardInfo UserCardInfo::parseInfo(nxq::View reply) {
    return {.uid = reply["userId"].int64(),
            .nickname = reply["n"].text().value_or(""),
            .nickNameCard = reply["nnc"].text().value_or(""),
            .did = reply["did"].text().value_or(""),
            .regAge = reply["rt"].text().value_or(""),
            .vipType = VipTypes{reply["vipt"].integer().value_or(0)},
            .vipLvl = reply["vipl"].integer(),
            .familyIconId = reply["fo"].integer(),
            .familyId = reply["fi"].int64().value_or(0),
            .familyName = reply["fn"].text().value_or(""),
            .titleId = reply["ti"].integer(),
            .everMaxZdl = reply["mzdl"].int64().value_or(0),
            .activeDay = reply["ad"].integer()};
}

std::optional<std::string> UserCardInfo::cardName() const {
    const auto at = nickNameCard.find('@');
    // "1@Star" gives "Star", while "0@Star" and a text without "@" give none. Only the first "@"
    // separates, so later ones stay in the name.
    if (at == std::string::npos || nickNameCard.starts_with("0@")) return std::nullopt;
    return nickNameCard.substr(at + 1);
}

}  // namespace usercard
