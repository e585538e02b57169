// The events that a battle object dispatches.
#pragma once

#include <string>

#include "foundation/common/Callback.h"
#include "foundation/common/MyEvent.h"

namespace battle {

class BattleEvent : public MyEvent {
public:
    using MyEvent::MyEvent;

    static constexpr EventName<BattleEvent> ON_BATTLE_INITING{"on_battle_initing"};
    static constexpr EventName<BattleEvent> ON_BATTLE_PLAY{"on_battle_play"};
    /// After the last round. With a listener, the battle waits until `callback()` is called.
    static constexpr EventName<BattleEvent> ON_BATTLE_END{"on_battle_end"};
    /// The caller's scene and music are back. It carries `isCurUserWiner`.
    static constexpr EventName<BattleEvent> ON_BATTLE_DISPOSE{"on_battle_dispose"};

    // Reserved: nothing dispatches these.
    static constexpr EventName<BattleEvent> RESULT_NOTIFICATION{"battle_result_notification"};
    static constexpr EventName<BattleEvent> PICK_CAULT_PET{"pick_caught_pet"};
    static constexpr EventName<BattleEvent> FIGHTERS_SETUP_COMPLETE{
        "battle_fighters_setup_complete"};
    static constexpr EventName<BattleEvent> SKIP_BATTLE_FLOW{"skip_battle_flow"};

    static constexpr ParamKey<Callback<>> CALLBACK{"callback"};
    static constexpr ParamKey<bool> IS_CUR_USER_WINER{"isCurUserWiner"};

    Callback<> callback() const { return getParams().value().get(CALLBACK); }
    bool isCurUserWiner() const { return getParams().value().get(IS_CUR_USER_WINER); }
};

class BattleSyncEvent : public MyEvent {
public:
    static constexpr EventName<BattleSyncEvent> PLAYER_SHIFT{"BattleSyncEvent_PlayerShift"};
    static constexpr EventName<BattleSyncEvent> PLAYER_DELETE{"BattleSyncEvent_PlayerDelete"};

    static constexpr ParamKey<std::string> PLAYER_NAME{"playerName"};

    BattleSyncEvent(std::string_view name, const std::string& playerName)
        : MyEvent(name, Params().set(PLAYER_NAME, playerName)) {}

    const std::string& playerName() const { return getParams()->get(PLAYER_NAME); }
};

}  // namespace battle
