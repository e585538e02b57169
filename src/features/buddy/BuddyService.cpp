/*
 * Keeps the player's friends and requests up to date and announces changes on the bus. The list is
 * loaded through _info, whose reply onLoaded turns into a BuddyInfo; pushes then edit that same
 * object, if there is one. Handlers change the data first and announce afterwards, so listeners
 * that ask back see the new state. Calls that send a request pass the server's result to the
 * caller and show a message for the known failures.
 */
#include "features/buddy/BuddyService.h"

#include <functional>

#include <fmt/format.h>

#include "features/buddy/BuddyClient.h"
#include "features/buddy/BuddyEvent.h"
#include "features/vip/VipService.h"
#include "foundation/ui/uihelper.h"

namespace buddy {
namespace {

constexpr int VIP_BUDDY_LIMIT = 500;
constexpr int NON_VIP_BUDDY_LIMIT = 200;

// A result that isn't listed shows nothing. Only the last text has a placeholder; the others
// ignore the word they are formatted with.
constexpr std::pair<BuddyResult, std::string_view> MESSAGES[] = {
    {BuddyResult::MY_LIST_FULL, "你的好友数达到上限"},
    {BuddyResult::OTHER_LIST_FULL, "对方好友数达到上限"},
    {BuddyResult::NO_SUCH_REQUEST, "没有相关请求"},
    {BuddyResult::ALREADY_FRIENDS, "你们已经是好友了"},
    {BuddyResult::BLOCKED, "你在对方的黑名单中"},
    {BuddyResult::ALREADY_ASKED, "请求已经存在"},
    {BuddyResult::NO_SUCH_PLAYER, "你搜索的{}不存在"},
};

void announce(EventName<BuddyEvent> name, BuddyEvent::Subject subject = {}) {
    bus().dispatchEvent(BuddyEvent(name, std::move(subject)));
}

// Empty when the reply has no integer "r"; an empty result equals none of the codes, so no message
// follows.
std::optional<BuddyResult> resultOf(nxq::View reply) {
    const auto code = reply["r"].integer();
    return code ? std::optional(BuddyResult{*code}) : std::nullopt;
}

void showResult(std::optional<BuddyResult> result, std::string_view word) {
    for (const auto& [code, text] : MESSAGES) {
        if (code == result) uihelper::createMessageBox(fmt::format(fmt::runtime(text), word));
    }
}

// The lambda keeps only a view of the word until the reply arrives, so the text behind it must
// live that long. The callback runs before any message box is created.
Reply onAddReply(std::string_view word, BuddyService::ResultCallback callback) {
    return [word, callback = std::move(callback)](nxq::View reply) {
        const auto result = resultOf(reply);
        callback(result);
        if (result == BuddyResult::SUCCESS) uihelper::createMessageBox("已发送");
        showResult(result, word);
    };
}

BuddyInfo onLoaded(nxq::View reply) {
    BuddyInfo info;
    info.setData(reply);
    // The info is still local here, so the event goes out before _info can hold the new list. It
    // names no request.
    if (info.hasUnReadPermission()) announce(BuddyEvent::BUDDY_PERMISSION_UPDATE);
    return info;
}

}  // namespace

BuddyService::BuddyService() : _info(BuddyClient::loadBuddyList, onLoaded) {
    init();
}

void BuddyService::init() {
    const auto follow = [this](std::string_view command, void (BuddyService::*handler)(nxq::View)) {
        // The handlers are bound to this object and must not be called after its end.
        message::helper::setExtendMessageHandler(command, std::bind_front(handler, this));
    };
    follow(BuddyClient::BUDDY_REQUEST, &BuddyService::onRequestPushed);
    follow(BuddyClient::ON_BUDDY_ADDED, &BuddyService::onBuddyAdded);
    follow(BuddyClient::ON_BUDDY_STATE_UPDATE, &BuddyService::onBuddyStateUpdate);
    follow(BuddyClient::DELETE_BUDDY, &BuddyService::onBuddyRemoved);
}

void BuddyService::getBuddyList(Callback<const BuddyList&> callback) {
    // The list is a temporary built for this call; a callback that wants to keep it must copy it.
    _info.get([callback](const BuddyInfo& info) { callback(info.getBuddyList()); });
}

void BuddyService::getBuddyByName(const std::string& userName, Callback<BuddyPtr> callback) {
    _info.get([=](const BuddyInfo& info) { callback(info.getBuddyByName(userName)); });
}

// Doesn't start a load, so false can also mean a stranger or that no list is there yet.
bool BuddyService::isOnline(const std::string& userName) const {
    const BuddyPtr buddy = findLoaded(userName);
    return buddy && buddy->isOnline();
}

void BuddyService::checkMyBuddyQuantity(Callback<bool> callback) {
    vip::VipService::getInstance().getMyVipType([this, callback](std::optional<vip::VipType> type) {
        // Counts 0 when there is no list yet. True means full: a VIP reaches it at 500 friends, a
        // non-VIP at 200, and an unknown type never does.
        const int count = _info.last() ? _info.last()->getBuddyNum() : 0;
        callback((type == vip::VipType::VIP && count >= VIP_BUDDY_LIMIT) ||
                 (type == vip::VipType::NON_VIP && count >= NON_VIP_BUDDY_LIMIT));
    });
}

void BuddyService::getBuddyPermissionList(Callback<const BuddyRequestList&> callback) {
    _info.get([callback](const BuddyInfo& info) { callback(info.getBuddyPermissionList()); });
}

void BuddyService::hasUnReadBuddyRequest(Callback<bool> callback) {
    // Answers from the list if it is at hand; otherwise a small query spares loading all of it.
    if (const BuddyInfo* info = _info.peek()) return callback(info->hasUnReadPermission());
    BuddyClient::hasUnReadBuddyRequest(
        [callback](nxq::View reply) { callback(reply["hur"].truthy()); });
}

void BuddyService::readPermission() {
    // Marks the local requests first, so that a listener to the event below finds them read. The
    // server is told and the event sent even without a list.
    if (BuddyInfo* info = _info.peek()) info->readPermission();
    BuddyClient::readRequest();
    announce(BuddyEvent::READ_PERMISSION);
}

void BuddyService::sendAddBuddyRequest(const std::string& userName, ResultCallback callback) {
    BuddyClient::sendBuddyRequest(userName, onAddReply(USERNAME_WORD, std::move(callback)));
}

void BuddyService::sendRequestByNickName(const std::string& nickName, ResultCallback callback) {
    BuddyClient::sendBuddyRequestByNickname(nickName,
                                            onAddReply(NICKNAME_WORD, std::move(callback)));
}

void BuddyService::sendBuddyPermissionResponse(bool agree, const std::string& userName,
                                               ResultCallback callback) {
    const auto answer = agree ? BuddyClient::Answer::AGREE : BuddyClient::Answer::REFUSE;
    BuddyClient::sendHandleRequest(userName, answer, [this, userName, callback](nxq::View reply) {
        const auto result = resultOf(reply);
        // Fetched when the reply arrives, not when the answer is sent, as the list may have
        // changed in between.
        BuddyInfo* info = _info.last();
        // Only this result drops the request; after any other it stays in the list. The removal
        // precedes the callback, which therefore sees the shortened list.
        if (info && result == BuddyResult::REQUEST_REMOVED) info->removeBuddyPermission(userName);
        callback(result);
        showResult(result, USERNAME_WORD);
    });
}

void BuddyService::onRequestPushed(nxq::View push) {
    const auto sender = push["sender"].text();
    if (!sender) return;
    // The push names only the sender, so the request itself has to be fetched before it can be
    // stored and announced.
    BuddyClient::getBuddyRequest(*sender, [this](nxq::View reply) {
        if (!reply["br"].present()) return;
        const BuddyRequestPtr request = BuddyRequest::parseInfo(reply["br"]);
        if (BuddyInfo* info = _info.last()) info->addBuddyPermission(request);
        announce(BuddyEvent::BUDDY_PERMISSION_UPDATE, {.br = request});
    });
}

void BuddyService::onBuddyAdded(nxq::View push) {
    if (!push["b"].present()) return;
    const BuddyPtr buddy = Buddy::parseInfo(push["b"]);
    const bool keepsRequest = push["re"].truthy();
    if (BuddyInfo* info = _info.last()) {
        info->addBuddy(buddy);
        // Without "re" the new friendship settles that player's request, so it goes; with it, the
        // request stays and the event says so.
        if (!keepsRequest) info->removeBuddyPermission(buddy->getUserName());
    }
    announce(BuddyEvent::BUDDY_ADDED, {.b = buddy, .re = keepsRequest});
}

void BuddyService::onBuddyStateUpdate(nxq::View push) {
    const BuddyPtr buddy = findLoaded(push["n"].text().value_or(""));
    if (!buddy) return;
    // Works on the shared object, so friend lists handed out earlier show the new state too. An
    // empty "cz" in the push means offline.
    buddy->setOnline(Buddy::parseOnline(push));
    announce(BuddyEvent::BUDDY_STATE_UPDATE, {.b = buddy});
}

void BuddyService::onBuddyRemoved(nxq::View push) {
    const auto userName = push["b"].text();
    if (!userName) return;
    if (BuddyInfo* info = _info.last()) info->deleteBuddy(*userName);
    // Sent even when no list is loaded, and therefore carries the name rather than a Buddy.
    announce(BuddyEvent::BUDDY_REMOVE, {.bn = *userName});
}

// Looks only at what is already loaded; null stands both for a missing list and for a stranger.
BuddyPtr BuddyService::findLoaded(const std::string& userName) const {
    const BuddyInfo* info = _info.last();
    return info ? info->getBuddyByName(userName) : nullptr;
}

}  // namespace buddy
