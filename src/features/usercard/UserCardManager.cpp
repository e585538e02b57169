#include "features/usercard/UserCardManager.h"

#include "features/usercard/PlayerInfoClient.h"
#include "features/usercard/view/UserCard.h"
#include "foundation/dialog/modal.h"

namespace usercard {
namespace {

Reply openCard(UserCard::Owner owner) {
    return modal::opening().guarded(modal::holdLoading(), [owner](nxq::View reply) {
        const auto show = [info = UserCardInfo::parseInfo(reply), owner] {
            engine::create<UserCard>(info, owner)->show();
        };
        UserCard::prepare(modal::opening().guarded(modal::holdLoading(), show));
    });
}

}  // namespace

void UserCardManager::showMyUserCard() {
    PlayerInfoClient::viewOwnPlayer(openCard(UserCard::Owner::ME));
}

void UserCardManager::showUserCardByUsername(const std::string& userName) {
    PlayerInfoClient::viewOtherPlayer(userName, openCard(UserCard::Owner::OTHER));
}

}  // namespace usercard
