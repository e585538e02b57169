#include "app/ActivityConfig.h"

#include "features/battle/BattleActivity.h"
#include "features/house/HouseActivity.h"
#include "features/hud/MoneyActivity.h"
#include "features/hud/MusicActivity.h"
#include "features/hud/ShowIconService.h"
#include "features/hud/StatisticsActivity.h"
#include "features/pack/PackActivity.h"
#include "features/swimming/SwimmingActivity.h"
#include "features/tactic/TacticActivity.h"
#include "features/warrior/WarriorActivity.h"

// One row a line: the class, the activity's name, its icon, and the layer that it draws into.
// clang-format off
constexpr std::initializer_list<ActivityRow> BaseActivityConfig = {
    activityRow<hud::ShowIconService>("showIconService", "shouhui"),
    activityRow<hud::MoneyActivity>("moneyActivity", {}, "base_hudLayer"),
    activityRow<hud::MusicActivity>("musicActivity", "voice"),
    activityRow<hud::StatisticsActivity>("statisticsActivity"),
};

constexpr std::initializer_list<ActivityRow> ActivityConfig = {
    activityRow<pack::PackActivity>("packActivity", "jinglin"),
    activityRow<battle::BattleActivity>("battleActivity"),
    activityRow<house::HouseActivity>("houseActivity", "house"),
    activityRow<tactic::TacticActivity>("tacticActivity", "zhanshu"),
    activityRow<warrior::WarriorActivity>("warriorActivity", "bravetower"),
    activityRow<swimming::SwimmingActivity>("SwimmingActivity", "swim"),
};

constexpr std::initializer_list<IconCheckRow> IconCheckConfig = {
};
// clang-format on
