/*
 * Sends the request for a player's own or another's profile, and both replies take the same path:
 * parse, prepare the card's images, show the card.
 */
#include "features/usercard/UserCardManager.h"

#include <utility>

#include "features/usercard/PlayerInfoClient.h"
#include "features/usercard/view/UserCard.h"
#include "foundation/dialog/modal.h"

namespace usercard {
namespace {

/// One count of the indicator lasts from the request until the card shows.
Reply openCard(UserCard::Owner owner) {
    const auto onReply = [owner](engine::Subscription hold, nxq::View reply) {
        // The reply is parsed here, before the images are prepared, so the later step holds its
        // own copy of the profile.
        const auto show = [info = UserCardInfo::parseInfo(reply), owner] {
            engine::create<UserCard>(info, owner)->show();
        };
        // The hold travels on with the show step instead of ending with the reply.
        UserCard::prepare(modal::opening().guarded(std::move(hold), show));
    };
    return modal::opening().relaying(modal::holdLoading(), onReply);
}

}  // namespace

void UserCardManager::showMyUserCard() {
    PlayerInfoClient::viewOwnPlayer(openCard(UserCard::Owner::ME));
}

void UserCardManager::showUserCardByUsername(const std::string& userName) {
    PlayerInfoClient::viewOtherPlayer(userName, openCard(UserCard::Owner::OTHER));
}

}  // namespace usercard
