// The accounts with which the player has logged in, kept enciphered in "u.bin".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace login {

enum class LoginType { ACCOUNT_NUMBER = 0, GAME_NAME = 1 };

/// All as the player typed it.
struct Account {
    std::string user;
    std::string pass;
    LoginType loginType = LoginType::ACCOUNT_NUMBER;

    bool operator==(const Account&) const = default;
};

namespace account {

constexpr std::string_view FILE_NAME = "u.bin";

/// The most recent first. A damaged file holds none, and an unknown type reads as a number.
std::vector<Account> get();
/// A failure is logged.
void save(const std::vector<Account>& accounts);

}  // namespace account
}  // namespace login
