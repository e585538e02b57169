// The entries of the tables in which a battle's steps hand objects on: one table for the whole
// battle, and one for each attack. What the battle object owns is only lent to them.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "features/battle/record/BattleResult.h"
#include "foundation/common/Params.h"

class MyEventDispatcher;

namespace battle {

// Forward declarations are enough here, since a key only names its type; code that uses the object
// behind a key needs that type's header.
class BattleBase;
class BattleCache;
class BattleContainer;
class BattleFighter;
class BattleLoading;
class BattlePlayer;
struct BattleConfig;
struct SkillDefine;

// Written by the battle object.
constexpr ParamKey<MyEventDispatcher> PN_EVENT_DISPATCHER{"EventDispatcher"};
// The same object as PN_EVENT_DISPATCHER, under its full type: the battle writes itself into both
// entries.
constexpr ParamKey<BattleBase> PN_BATTLE{"Battle"};
constexpr ParamKey<BattleInfo> PN_BATTLE_INFO{"BattleInfo"};
constexpr ParamKey<BattleFlow> PN_BATTLE_FLOW{"BattleFlow"};
constexpr ParamKey<IdList> PN_BUFFER_NEEDED{"BufferNeeded"};
constexpr ParamKey<BattleContainer> PN_CONTAINER{"Container"};
// Worked out for the session's nickname when the table is filled, while PN_WINNER_TEAM_ID is the
// record's own number.
constexpr ParamKey<bool> PN_IS_CUR_USER_WINNER{"isCurUserWiner"};
constexpr ParamKey<int> PN_WINNER_TEAM_ID{"WinerTeamId"};
constexpr ParamKey<BattleType> PN_BATTLE_TYPE{"BattleType"};
// Written only if the record has this part, as are the catch, gained experience, NPC bless,
// dropped item and extra bonus entries, so a reader must cope with their absence.
constexpr ParamKey<UseItemResult> PN_ITEM_RESULT{"ItemResult"};
constexpr ParamKey<CatchPetResult> PN_CATCH_RESULT{"CatchResult"};
constexpr ParamKey<GainExpResult> PN_GAIN_EXP_RESULT{"GainExpResult"};
// Unlike its neighbours, written whenever the battle fills the table.
constexpr ParamKey<ExtExpResult> PN_EXTRA_EXP_RESULT{"ExtraExpResult"};
constexpr ParamKey<NpcBlessResult> PN_NPC_BLESS_RESULT{"NpcBlessResult"};
constexpr ParamKey<BattleResult::Goods> PN_DROP_ITEM_DATA{"DropItemDatas"};
// Has the same type as PN_DROP_ITEM_DATA, so the compiler cannot tell when the two are mixed up.
constexpr ParamKey<BattleResult::Goods> PN_EXTRA_BONUS_DATA{"ExtraBonusDatas"};

// Written by the set-up steps.
constexpr ParamKey<BattleLoading> PN_BATTLE_LOADING{"Loading"};
constexpr ParamKey<BattleConfig> PN_BATTLE_CONFIG{"Config"};
// A fighter hands it to the avatars it builds and requires it in resetAvatar, so it has to be set
// before then.
constexpr ParamKey<BattleCache> PN_BATTLE_CACHE{"BattelCache"};

// Written for one attack.
constexpr ParamKey<const RoundResult> PN_ROUND_RESULT{"RoundResult"};
// Looked up by the round's skill id; an id without a row still yields a definition, filled with
// the defaults.
constexpr ParamKey<SkillDefine> PN_SKILLDEFINE{"SkillDefine"};
// BattleFighter::play does not write this entry or the three after it, so a step of the attack has
// to set them before another reads them.
constexpr ParamKey<BattlePlayer> PN_SOURCE_PLAYER{"SourcePlayer"};
constexpr ParamKey<BattleFighter> PN_SOURCE_FIGHTER{"SourceFighter"};
constexpr ParamKey<float> PN_FIGHTER_ORG_X{"OrginalX"};
constexpr ParamKey<float> PN_FIGHTER_ORG_Y{"OrginalY"};

/// Written by a step that fails.
constexpr ParamKey<std::string> PN_ERROR_MSG{"ErrMessage"};

// Reserved names, which have no type until something writes them.
constexpr std::string_view PN_IS_MULTIPLAYER = "isMulti";
// Plain text like this carries no value type for the compiler to check.
constexpr std::string_view PN_DOWNLOAD_LIST = "DownloadList";
constexpr std::string_view PN_ORG_MUSIC = "OrgMusic";
constexpr std::string_view PN_UI = "UI";
constexpr std::string_view PN_ROUND_NUM_UI = "RoundNumUI";
constexpr std::string_view PN_MISS_NUM_UI = "MissNumUI";
constexpr std::string_view PN_BLOCK_NUM_UI = "BlockNumUI";
constexpr std::string_view PN_CRITICAL_NUM_UI = "CriticalNumUI";
constexpr std::string_view PN_DOMAIN = "Domain";
constexpr std::string_view PN_LOADER = "Loader";
constexpr std::string_view PN_LOCATOR = "Locator";
constexpr std::string_view PN_BATTLE_SEQ = "BattleSeq";
constexpr std::string_view PN_BATTLES = "Battles";
constexpr std::string_view PN_NODE_RACE_ID = "NodeRaceIds";
constexpr std::string_view PN_TIME_LINE = "Timeline";
constexpr std::string_view PN_TARGETACTION_BACKGROUND_ARRAY = "TargetActionBackgroundArray";
constexpr std::string_view PN_ACTION_FULLSCREEN_BACKGROUD = "ActionFullscreenBackgroud";
constexpr std::string_view PN_ACTION_FULLSCREEN_FOREGROUD = "ActionFullscreenForegroud";
constexpr std::string_view PN_JUMP_FRAME = "JumpFrame";
constexpr std::string_view PN_EFFECT_FRAME = "EffectFrame";
constexpr std::string_view PN_HIDE_FIGHTERS = "hidefighters";
constexpr std::string_view PN_TEAM_BATTLES = "TeamBattles";

}  // namespace battle
