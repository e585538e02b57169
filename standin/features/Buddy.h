// An account's friends and the requests that it has been sent.
#pragma once

#include "standin/World.h"

namespace standin {

/// How long a scripted player takes to answer.
constexpr Millis THINKING_TIME = 2s;

struct Buddies {
    static constexpr auto SCENARIO = "buddy";

    struct Request {
        Account* from;
        bool read;
    };

    Buddies(View start, Account& owner);

    std::vector<Account*> friends;
    /// The newest first.
    std::vector<Request> requests;
    // For a scripted player only.
    bool online;
    bool refusesBattles;
};

inline bool isScripted(const Account& player) {
    return player.identity().password.empty();
}

bool isOnline(Account& player);
bool isFriendOf(Account& me, const Account* other);

}  // namespace standin
