// An account's VIP status, which gift bags and sign-ins depend on.
#pragma once

#include "standin/World.h"

namespace standin {

struct Vip {
    static constexpr auto SCENARIO = "vip";
    enum class Type { NON_VIP = 0, VIP = 1, TRIAL_VIP = 2 };

    Vip(View start, Account& owner);

    Type type;
    int level;
    int score;
    /// "2027-01-31", or empty for none.
    std::string endDate;
};

}  // namespace standin
