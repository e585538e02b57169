// One battle, from its loading movie to the release of its resources.
#pragma once

#include "features/battle/command/BattleStep.h"
#include "foundation/common/MacroCommand.h"

namespace battle {

class BattleFlowManager;

struct StartBattleCommand : Named<"StartBattleCommand"> {
    void run() override;
};

struct SetupBattleConfigCommand : Named<"SetupBattleConfigCommand"> {
    void run() override;
};

/// Loads all that the record will show, and then closes the loading movie.
struct LoadResCommand : Named<"LoadResCommand"> {
    void run() override;
};

struct SetupBattleMusicCommand : Named<"SetupBattleMusicCommand"> {
    void run() override;
};

struct SetupBattlefieldCommand : Named<"SetupBattlefieldCommand"> {
    void run() override;
};

/// The two player panels and the title.
struct SetupUICommand : Named<"SetupUICommand"> {
    void run() override;
};

struct SetupFighterCommand : Named<"SetupFighterCommand"> {
    void run() override;
};

/// Plays every round.
class StartBattleFlowCommand : public Named<"StartBattleFlowCommand"> {
    void run() override;
    /// There is no pause between the last round and the end.
    void delaySomeTime() { preFinish(); }
    void preFinish();
    void onfinish();

    std::shared_ptr<BattleFlowManager> _flow;
};

/// The win or lose panel, up to the tap on its button.
struct NotifyResultCommand : Named<"NotifyResultCommand"> {
    void run() override;
    void showPanel();
};

/// Also ends a battle that failed half-way, and so relies on nothing that a step sets up.
struct DisposeBattlefieldCommand : Named<"DisposeBattlefieldCommand"> {
    void run() override;
};

using SetupNumCommand = Named<"SetupNumCommand">;
using SetupEmbedEffectCommand = Named<"SetupEmbedEffectCommand">;
using ShowItemResultCommand = Named<"ShowItemResultCommand">;
using PickCaughtPetCommand = Named<"PickCaughtPetCommand">;

using PlayBattleCommand = Named<
    "PlayBattleCommand",
    Macro<StartBattleCommand, SetupBattleConfigCommand, LoadResCommand, SetupBattleMusicCommand,
          SetupBattlefieldCommand, SetupNumCommand, SetupUICommand, SetupFighterCommand,
          SetupEmbedEffectCommand, ShowItemResultCommand, StartBattleFlowCommand,
          PickCaughtPetCommand, NotifyResultCommand, DisposeBattlefieldCommand>>;

}  // namespace battle
