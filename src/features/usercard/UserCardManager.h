// Opens a player's card: asks for his public profile and shows it.
#pragma once

#include <string>

namespace usercard {

class UserCardManager {
public:
    static UserCardManager& getInstance();

    void showMyUserCard();
    void showUserCardByUsername(const std::string& userName);
};

}  // namespace usercard
