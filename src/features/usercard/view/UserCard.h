// The dialog that shows a player's public profile, and on his own card his money too.
#pragma once

#include <array>

#include "features/usercard/UserCardInfo.h"
#include "foundation/dialog/Panel.h"

namespace usercard {

class UserCard : public PanelWithImages<UserCard> {
public:
    static constexpr std::array pngs{"usercard/usercard.png"};

    enum class Owner { ME, OTHER };

    UserCard(UserCardInfo info, Owner owner) : _info(std::move(info)), _owner(owner) {}

    /// Opens the card as a dialog, which only its own button closes.
    void show();

private:
    void init() override;
    void showProfile();
    void showMoney();
    void showPower();
    void setText(std::string_view path, const std::string& text);
    /// Hides the icon when there is no number, or no picture for it.
    void setIcon(std::string_view name, std::string_view framePrefix, std::optional<int> number);

    UserCardInfo _info;
    Owner _owner;
    engine::Node* _panel = nullptr;
};

}  // namespace usercard
