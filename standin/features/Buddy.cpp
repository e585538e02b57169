// Friends and friend requests. A scripted player agrees to every request.
#include "standin/features/Buddy.h"

#include "standin/Routes.h"
#include "standin/features/Vip.h"

namespace standin {
namespace {

enum class Result {
    SUCCESS = 0,
    NO_SUCH_REQUEST = 3,
    REQUEST_REMOVED = 4,
    ALREADY_FRIENDS = 5,
    ALREADY_ASKED = 7,
    NO_SUCH_PLAYER = 8,
};
constexpr int AGREE = 0;

/// The zone in which a player is.
const char* onlineMark(bool online) {
    // Everyone who is online is in zone 1; an empty mark means offline.
    return online ? "1" : "";
}

Value friendRow(Account& player) {
    return {{"nn", player.nickName()},
            {"n", player.userName()},
            {"v", player.state<Vip>().type},
            {"g", 0},
            {"cz", onlineMark(isOnline(player))}};
}

Value requestRow(const Account& me, const Buddies::Request& request) {
    // The key names the receiver first and then the sender, so a request from bob to ann is
    // `ann:bob`.
    return {{"k", me.userName() + ":" + request.from->userName()},
            {"r", request.read},
            {"rnn", request.from->nickName()}};
}

Account* playerAt(Account& me, View userName) {
    return me.world().findByUserName(userName.text().value());
}

// The result points into the request list, so it must not be used after a request is added or
// dropped. A null `from` matches nothing, which lets callers pass on a failed name lookup
// unchecked.
const Buddies::Request* findRequest(Account& me, const Account* from) {
    const auto& requests = me.state<Buddies>().requests;
    const auto found = std::ranges::find(requests, from, &Buddies::Request::from);
    return found == requests.end() ? nullptr : &*found;
}

void dropRequest(Account& me, const Account* from) {
    std::erase_if(me.state<Buddies>().requests,
                  [from](const auto& request) { return request.from == from; });
}

void befriend(Account& one, Account& other) {
    // Does the same for both sides. Dropping the request on each also clears up when the two have
    // asked each other.
    for (const auto& [me, buddy] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        dropRequest(*me, buddy);
        // The two may be friends already, for instance when a scripted player's delayed answer
        // comes after the friendship was made another way. The check prevents a second entry,
        // while the push is sent regardless.
        if (!isFriendOf(*me, buddy)) me->state<Buddies>().friends.push_back(buddy);
        me->push("25_2", {{"b", friendRow(*buddy)}});
    }
}

Result ask(Account& me, Account* other) {
    if (!other || other == &me) return Result::NO_SUCH_PLAYER;
    if (isFriendOf(me, other)) return Result::ALREADY_FRIENDS;
    // Looks only at what the other player has received. A request in the opposite direction does
    // not stop this one.
    if (findRequest(*other, &me)) return Result::ALREADY_ASKED;

    auto& requests = other->state<Buddies>().requests;
    // Inserting at the front keeps the newest first.
    requests.insert(requests.begin(), {.from = &me, .read = false});
    other->push("25_0", {{"sender", me.userName()}});
    // The request stays in the scripted player's list until the timer fires. The callback holds on
    // to both accounts, so they must outlive the delay.
    if (isScripted(*other)) me.world().after(THINKING_TIME, [&me, other] { befriend(me, *other); });
    return Result::SUCCESS;
}

Value askByUserName(Account& me, View params) {
    return {{"r", ask(me, playerAt(me, params["u"]))}};
}

Value askByNickName(Account& me, View params) {
    return {{"r", ask(me, me.world().findByNickName(params["nn"].text().value()))}};
}

Value answerRequest(Account& me, View params) {
    Account* from = playerAt(me, params["u"]);
    // Also covers an unknown user name, so `from` is not null below.
    if (!findRequest(me, from)) return {{"r", Result::NO_SUCH_REQUEST}};
    // Any value other than 0 declines. `REQUEST_REMOVED` is then the normal reply and not an
    // error.
    if (params["a"].integer().value() == AGREE) {
        befriend(me, *from);
        return {{"r", Result::SUCCESS}};
    }
    dropRequest(me, from);
    return {{"r", Result::REQUEST_REMOVED}};
}

Value loadLists(Account& me, View) {
    // Both arrays are created up front, so a player without friends or requests still gets two
    // empty lists.
    Value lists{{"bl", Value::array()}, {"br", Value::array()}};
    const auto& buddies = me.state<Buddies>();
    for (Account* buddy : buddies.friends) lists["bl"].push_back(friendRow(*buddy));
    for (const auto& request : buddies.requests) lists["br"].push_back(requestRow(me, request));
    return lists;
}

Value getRequest(Account& me, View params) {
    const auto* request = findRequest(me, playerAt(me, params["rn"]));
    return request ? Value{{"br", requestRow(me, *request)}} : Value::object();
}

Value readRequests(Account& me, View) {
    for (auto& request : me.state<Buddies>().requests) request.read = true;
    return Value::object();
}

// Reaches the accounts in this player's own list, whether or not they list the player in return.
void tellFriends(Account& me, bool online) {
    for (const Account* buddy : me.state<Buddies>().friends) {
        buddy->push("25_7", {{"n", me.userName()}, {"cz", onlineMark(online)}});
    }
}

/// A client asks this as it enters the town, so it also marks the player's arrival.
Value hasUnreadRequest(Account& me, View) {
    tellFriends(me, true);
    // `all_of` is true for an empty list, so a player without requests has nothing unread.
    return {{"hur", !std::ranges::all_of(me.state<Buddies>().requests, &Buddies::Request::read)}};
}

}  // namespace

// Fills only the owner's side: a friend named here does not get the owner as a friend in return.
// The single `read` flag applies to all the requests of the scenario.
Buddies::Buddies(View start, Account& owner)
    : online(start["online"].truthy()), refusesBattles(start["refuses"].truthy()) {
    const auto accountOf = [&](View name) { return &owner.world().account(name.text().value()); };
    for (View name : start["friends"].items()) friends.push_back(accountOf(name));
    for (View name : start["requests"].items()) {
        requests.push_back({.from = accountOf(name), .read = start["read"].truthy()});
    }
}

bool isOnline(Account& player) {
    // A scripted player's state comes from the scenario; for anyone else the account itself knows.
    return isScripted(player) ? player.state<Buddies>().online : player.online();
}

bool isFriendOf(Account& me, const Account* other) {
    return std::ranges::count(me.state<Buddies>().friends, other) > 0;
}

void addBuddy(Routes& routes) {
    routes.on("25_1", answerRequest);
    routes.on("25_3", loadLists);
    routes.on("25_11", askByNickName);
    routes.on("25_12", readRequests);
    routes.on("25_13", hasUnreadRequest);
    routes.on("25_14", getRequest);
    routes.on("25_15", askByUserName);
    // The counterpart of `hasUnreadRequest`, which announces the arrival.
    routes.onLogout([](Account& me) { tellFriends(me, false); });
}

}  // namespace standin
