// The entries of the tables in which a battle's steps hand objects on: one table for the whole
// battle, and one for each attack. What the battle object owns is only lent to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "features/battle/record/BattleResult.h"
#include "foundation/common/Params.h"

class MyEventDispatcher;

namespace battle {

class BattleBase;
class BattleCache;
class BattleContainer;
class BattleFighter;
class BattleLoading;
class BattlePlayer;
struct BattleConfig;
struct SkillDefine;

namespace lending {

template <class Value>
constexpr bool lent = false;
template <class Object>
constexpr bool lent<std::reference_wrapper<Object>> = true;

}  // namespace lending

struct BattleContentUtil {
    // Written by the battle object.
    static constexpr ParamKey<MyEventDispatcher> PN_EVENT_DISPATCHER{"EventDispatcher"};
    static constexpr ParamKey<BattleBase> PN_BATTLE{"Battle"};
    static constexpr ParamKey<BattleInfo> PN_BATTLE_INFO{"BattleInfo"};
    static constexpr ParamKey<BattleFlow> PN_BATTLE_FLOW{"BattleFlow"};
    static constexpr ParamKey<IdList> PN_BUFFER_NEEDED{"BufferNeeded"};
    static constexpr ParamKey<BattleContainer> PN_CONTAINER{"Container"};
    static constexpr ParamKey<bool> PN_IS_CUR_USER_WINNER{"isCurUserWiner"};
    static constexpr ParamKey<int> PN_WINNER_TEAM_ID{"WinerTeamId"};
    static constexpr ParamKey<BattleType> PN_BATTLE_TYPE{"BattleType"};
    static constexpr ParamKey<UseItemResult> PN_ITEM_RESULT{"ItemResult"};
    static constexpr ParamKey<CatchPetResult> PN_CATCH_RESULT{"CatchResult"};
    static constexpr ParamKey<GainExpResult> PN_GAIN_EXP_RESULT{"GainExpResult"};
    static constexpr ParamKey<ExtExpResult> PN_EXTRA_EXP_RESULT{"ExtraExpResult"};
    static constexpr ParamKey<NpcBlessResult> PN_NPC_BLESS_RESULT{"NpcBlessResult"};
    static constexpr ParamKey<BattleResult::Goods> PN_DROP_ITEM_DATA{"DropItemDatas"};
    static constexpr ParamKey<BattleResult::Goods> PN_EXTRA_BONUS_DATA{"ExtraBonusDatas"};

    // Written by the set-up steps.
    static constexpr ParamKey<BattleLoading> PN_BATTLE_LOADING{"Loading"};
    static constexpr ParamKey<BattleConfig> PN_BATTLE_CONFIG{"Config"};
    static constexpr ParamKey<BattleCache> PN_BATTLE_CACHE{"BattelCache"};

    // Written for one attack.
    static constexpr ParamKey<const RoundResult> PN_ROUND_RESULT{"RoundResult"};
    static constexpr ParamKey<SkillDefine> PN_SKILLDEFINE{"SkillDefine"};
    static constexpr ParamKey<BattlePlayer> PN_SOURCE_PLAYER{"SourcePlayer"};
    static constexpr ParamKey<BattleFighter> PN_SOURCE_FIGHTER{"SourceFighter"};
    static constexpr ParamKey<float> PN_FIGHTER_ORG_X{"OrginalX"};
    static constexpr ParamKey<float> PN_FIGHTER_ORG_Y{"OrginalY"};

    /// Written by a step that fails.
    static constexpr ParamKey<std::string> PN_ERROR_MSG{"ErrMessage"};

    // Reserved names, which have no type until something writes them.
    static constexpr std::string_view PN_IS_MULTIPLAYER = "isMulti";
    static constexpr std::string_view PN_DOWNLOAD_LIST = "DownloadList";
    static constexpr std::string_view PN_ORG_MUSIC = "OrgMusic";
    static constexpr std::string_view PN_UI = "UI";
    static constexpr std::string_view PN_ROUND_NUM_UI = "RoundNumUI";
    static constexpr std::string_view PN_MISS_NUM_UI = "MissNumUI";
    static constexpr std::string_view PN_BLOCK_NUM_UI = "BlockNumUI";
    static constexpr std::string_view PN_CRITICAL_NUM_UI = "CriticalNumUI";
    static constexpr std::string_view PN_DOMAIN = "Domain";
    static constexpr std::string_view PN_LOADER = "Loader";
    static constexpr std::string_view PN_LOCATOR = "Locator";
    static constexpr std::string_view PN_BATTLE_SEQ = "BattleSeq";
    static constexpr std::string_view PN_BATTLES = "Battles";
    static constexpr std::string_view PN_NODE_RACE_ID = "NodeRaceIds";
    static constexpr std::string_view PN_TIME_LINE = "Timeline";
    static constexpr std::string_view PN_TARGETACTION_BACKGROUND_ARRAY =
        "TargetActionBackgroundArray";
    static constexpr std::string_view PN_ACTION_FULLSCREEN_BACKGROUD = "ActionFullscreenBackgroud";
    static constexpr std::string_view PN_ACTION_FULLSCREEN_FOREGROUD = "ActionFullscreenForegroud";
    static constexpr std::string_view PN_JUMP_FRAME = "JumpFrame";
    static constexpr std::string_view PN_EFFECT_FRAME = "EffectFrame";
    static constexpr std::string_view PN_HIDE_FIGHTERS = "hidefighters";
    static constexpr std::string_view PN_TEAM_BATTLES = "TeamBattles";

    /// The entry under the key; null when nothing wrote it.
    template <class T>
    static std::shared_ptr<T> getContentProperty(const Params& content, ParamKey<T> key) {
        return content.share(key);
    }

    /// An entry that an earlier step writes. A missing one throws `std::logic_error`, which fails
    /// the step that asked.
    template <class T>
    static T& needContentProperty(const Params& content, ParamKey<T> key) {
        return content.get(key);
    }

    /// Replaces the entry under the key. A value is stored, the object behind a `shared_ptr` is
    /// shared, and the one behind a `std::reference_wrapper` is lent: its owner outlives the table.
    template <class T, class Value>
    static void setContentProperty(const Params& content, ParamKey<T> key, Value&& value) {
        if constexpr (lending::lent<std::remove_cvref_t<Value>>) {
            content.lend(key, value.get());
        } else {
            content.set(key, std::forward<Value>(value));
        }
    }
};

}  // namespace battle
