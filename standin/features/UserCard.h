// What a player shows to others: his card and his team.
#pragma once

#include "standin/World.h"

namespace standin {

class UserCard {
public:
    static constexpr auto SCENARIO = "usercard";
    UserCard(View start, Account& owner);

    /// The present team counts too.
    std::int64_t highestPower();

    /// A flag and a name, joined by "@".
    std::string nickNameCard;
    /// The account's age.
    int days;
    /// 0 for none.
    int familyId;
    std::string familyName;
    int familyIcon;

private:
    Account& _owner;
    std::int64_t _highestPower;
};

/// The current formation with its pets and their speed: `cf`, `cl` and `sp`.
Value battleInfo(Account& player);

}  // namespace standin
