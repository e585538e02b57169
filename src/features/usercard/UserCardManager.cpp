#include "features/usercard/UserCardManager.h"

#include "features/usercard/PlayerInfoClient.h"
#include "features/usercard/view/UserCard.h"
#include "foundation/ghelper.h"

namespace usercard {
namespace {

Reply openCard(UserCard::Owner owner) {
    return modal::opening().guarded(modal::holdLoading(), [owner](nxq::View reply) {
        ghelper::openDialogPanel<UserCard>({}, UserCardInfo::parseInfo(reply), owner);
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
