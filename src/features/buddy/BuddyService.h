// Keeps the friends and the friend requests for the current connection, follows the server's pushes
// about them, and shows the outcome of adding and answering.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "connection/cache/CachedLoad.h"
#include "engine/Context.h"
#include "features/buddy/BuddyInfo.h"

namespace buddy {

/// What the player calls a nickname and an account number.
constexpr std::string_view NICKNAME_WORD = "洛珀名";
constexpr std::string_view USERNAME_WORD = "米卡号";

/// The `r` of an add or an answer.
enum class BuddyResult {
    SUCCESS = 0,
    MY_LIST_FULL = 1,
    OTHER_LIST_FULL = 2,
    NO_SUCH_REQUEST = 3,
    REQUEST_REMOVED = 4,
    ALREADY_FRIENDS = 5,
    BLOCKED = 6,
    ALREADY_ASKED = 7,
    NO_SUCH_PLAYER = 8,
};

class BuddyService : public engine::Singleton<BuddyService> {
public:
    using ResultCallback = Callback<std::optional<BuddyResult>>;

    BuddyService();

    /// Those online first.
    void getBuddyList(Callback<const BuddyList&> callback);
    void getBuddyByName(const std::string& userName, Callback<BuddyPtr> callback);
    /// By the data last loaded; false for a stranger.
    bool isOnline(const std::string& userName) const;
    /// Answers whether the player has as many friends as the VIP type allows.
    void checkMyBuddyQuantity(Callback<bool> callback);

    void getBuddyPermissionList(Callback<const BuddyRequestList&> callback);
    void getBuddyRequest(Callback<const BuddyRequestList&> callback) {
        getBuddyPermissionList(std::move(callback));
    }
    void hasUnReadBuddyRequest(Callback<bool> callback);
    void readPermission();

    // Each calls back before it shows the result's message.
    void sendAddBuddyRequest(const std::string& userName, ResultCallback callback = nullptr);
    void sendRequestByNickName(const std::string& nickName, ResultCallback callback = nullptr);
    void sendBuddyPermissionResponse(bool agree, const std::string& userName,
                                     ResultCallback callback = nullptr);

private:
    void init();
    void onRequestPushed(nxq::View push);
    void onBuddyAdded(nxq::View push);
    void onBuddyStateUpdate(nxq::View push);
    void onBuddyRemoved(nxq::View push);
    BuddyPtr findLoaded(const std::string& userName) const;

    CachedLoad<BuddyInfo> _info;
};

}  // namespace buddy
