// Opens a player's card: asks for his public profile and shows it.
#pragma once

#include <string>

#include "engine/Context.h"

namespace usercard {

class UserCardManager : public engine::Singleton<UserCardManager> {
public:
    void showMyUserCard();
    void showUserCardByUsername(const std::string& userName);
};

}  // namespace usercard
