/*
 * Binds the feature classes to the strings by which the shell finds them, in three constant
 * tables. An activity row takes its class as a template argument and its name, icon and layer as
 * text; a check row pairs a name with a function. GameController hands the check table over before
 * it starts the base scene, and the two activity tables after it. Those who use the tables include
 * only the header, so the features' headers stay out of them.
 */
#include "app/ActivityConfig.h"

#include "features/arena/ArenaActivity.h"
#include "features/battle/BattleActivity.h"
#include "features/buddy/BuddyActivity.h"
#include "features/giftbag/GiftBagActivity.h"
#include "features/house/HouseActivity.h"
#include "features/hud/MoneyActivity.h"
#include "features/hud/MusicActivity.h"
#include "features/hud/ShowIconService.h"
#include "features/hud/StatisticsActivity.h"
#include "features/lgiftbag/LgiftbagActivity.h"
#include "features/onepiece/OnePieceActivity.h"
#include "features/pack/PackActivity.h"
#include "features/props/PropsActivity.h"
#include "features/pvp/PvpActivity.h"
#include "features/sign/SignActivity.h"
#include "features/survey/SurveyActivity.h"
#include "features/swimming/SwimmingActivity.h"
#include "features/tactic/TacticActivity.h"
#include "features/usercard/UserCardActivity.h"
#include "features/warrior/WarriorActivity.h"

// One row a line: the class, the activity's name, its icon, and the layer that it draws into.
// clang-format off
constexpr std::initializer_list<ActivityRow> BaseActivityConfig = {
    activityRow<hud::ShowIconService>("showIconService", "shouhui"),
    activityRow<hud::MoneyActivity>("moneyActivity", {}, "base_hudLayer"),
    activityRow<pvp::PvpActivity>("pvpActivity", "pk"),
    activityRow<buddy::BuddyActivity>("buddyActivity", "buddy"),
    activityRow<onepiece::OnePieceActivity>("onePieceActivity", "onepiece", "base_activityLayer"),
    activityRow<giftbag::GiftBagActivity>("giftBagActivity", "libao"),
    activityRow<sign::SignActivity>("signActivity", "qiandao"),
    activityRow<hud::MusicActivity>("musicActivity", "voice"),
    activityRow<survey::SurveyActivity>("surveyActivity", "survey"),
    activityRow<lgiftbag::LgiftbagActivity>("lgiftbagActivity", "lgiftbag"),
    activityRow<hud::StatisticsActivity>("statisticsActivity"),
};

// The extern declarations in the header give these constexpr lists external linkage, which they
// would otherwise lack. The names are plain text that the compiler checks against nothing, so a
// changed spelling shows only at run time; note that the last one begins with a capital.
constexpr std::initializer_list<ActivityRow> ActivityConfig = {
    activityRow<props::PropsActivity>("propsActivity", "props"),
    activityRow<pack::PackActivity>("packActivity", "jinglin"),
    activityRow<battle::BattleActivity>("battleActivity"),
    activityRow<usercard::UserCardActivity>("userCardActivity", "renwu"),
    activityRow<house::HouseActivity>("houseActivity", "house"),
    activityRow<tactic::TacticActivity>("tacticActivity", "zhanshu"),
    activityRow<arena::ArenaActivity>("arenaActivity", "arena"),
    activityRow<warrior::WarriorActivity>("warriorActivity", "bravetower"),
    activityRow<swimming::SwimmingActivity>("SwimmingActivity", "swim"),
};

// The functions are named here and not called, so an answer is worked out only when a check is
// asked for.
constexpr std::initializer_list<IconCheckRow> IconCheckConfig = {
    {"LgiftbagValidor", lgiftbag::LgiftbagValidor::valid},
    {"SurveyValidor", survey::SurveyValidor::valid},
};
// clang-format on
