// The login screen's short list of accounts, the most recent first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "connection/login/account.h"

namespace login {

class SavedAccounts {
public:
    static constexpr std::size_t LIMIT = 4;

    SavedAccounts() { trim(); }

    const std::vector<Account>& list() const { return _list; }

    /// In memory only.
    void moveToFront(std::size_t index) {
        const auto picked = _list.begin() + static_cast<std::ptrdiff_t>(index);
        std::rotate(_list.begin(), picked, picked + 1);
    }

    /// Puts the account first, in place of one of the same name, and writes the file.
    void remember(const Account& account) {
        const auto former = std::ranges::find(_list, account.user, &Account::user);
        if (former != _list.end()) _list.erase(former);
        _list.insert(_list.begin(), account);
        trim();
        account::save(_list);
    }

private:
    void trim() { _list.resize(std::min(_list.size(), LIMIT)); }

    std::vector<Account> _list = account::get();
};

}  // namespace login
