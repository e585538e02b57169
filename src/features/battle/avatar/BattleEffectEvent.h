// The two moments at which the attacker's and the targets' animations meet. Each avatar dispatches
// them on its own dispatcher.
#pragma once

#include "foundation/common/MyEvent.h"

namespace battle {

class BattleEffectEvent : public MyEvent {
public:
    using MyEvent::MyEvent;

    /// The attacker's action lands: time to start the effects on its targets.
    static constexpr EventName<> ATTACK_EFFECT_START{"attack_effect_start"};
    /// A target's reaction has started: time to show its numbers.
    static constexpr EventName<> ATTACKED_SHOW_BUBBLE{"attacked_show_bubble"};
};

}  // namespace battle
