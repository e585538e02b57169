// The steps that play a battle's rounds, show its result and take it down.

#include "engine/text/Label.h"
#include "features/battle/BattleEvent.h"
#include "features/battle/cache/BattleCache.h"
#include "features/battle/command/PlayBattleCommand.h"
#include "features/battle/entity/BattleBase.h"
#include "features/battle/entity/BattleContainer.h"
#include "features/battle/flow/BattleFlowManager.h"
#include "foundation/CoordinateController.h"
#include "foundation/util/ccfix.h"

namespace battle {
namespace {

// This wait also applies when no result panel is wanted.
constexpr engine::Seconds RESULT_DELAY = 1s;

}  // namespace

void StartBattleFlowCommand::run() {
    battle().dispatchEvent(BattleEvent(BattleEvent::ON_BATTLE_PLAY));
    _flow = std::make_shared<BattleFlowManager>(
        BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE_FLOW),
        battle(), later([this] { delaySomeTime(); }));
    // The battle keeps the manager, in one of whose callbacks this step ends.
    battle().keep(engine::Subscription([flow = _flow] { flow->dispose(); }));
    // The start comes after the battle has taken the disposer, so the flow is covered from its
    // first step on.
    _flow->startBattleFlow();
}

// With a listener for the end event, the step stays open until the callback in the event's
// parameters is called, so a listener has to call it for the battle to go on. Without a listener
// the step finishes at once.
void StartBattleFlowCommand::preFinish() {
    if (!battle().hasEventListener(BattleEvent::ON_BATTLE_END)) return onfinish();
    const Callback<> goOn = battle().guarded(later([this] { onfinish(); }));
    battle().dispatchEvent(
        BattleEvent(BattleEvent::ON_BATTLE_END, Params().set(BattleEvent::CALLBACK, goOn)));
}

// The subscription kept in `run` holds the same flow and disposes it too, so `dispose` must bear
// being called twice.
void StartBattleFlowCommand::onfinish() {
    _flow->dispose();
    finish();
}

void NotifyResultCommand::run() {
    using namespace engine::action;
    const bool wanted = battle().battleResult().battleParams.showBattleResult;
    container().backgroundLayer().runAction(sequence(
        delay(RESULT_DELAY), call(wanted ? later([this] { showPanel(); }) : finishLater())));
}

// Nothing but a click on the close button ends the step once the panel is open.
void NotifyResultCommand::showPanel() {
    const bool won =
        BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_IS_CUR_USER_WINNER);
    const BattleParams& params = battle().battleResult().battleParams;
    const auto movie =
        cache().getCsbCache(won ? "battle/result/battlewin.csb" : "battle/result/battlelose.csb");
    auto& result = container().uiLayer().addChild(movie->getAvatarAndTimeLine());
    result.setPosition(CoordinateController::getInstance().getCenter());
    result.child<engine::Label>("panel/txtContent")
        .setString(won ? params.battleWinMsg : params.battleLoseMsg);
    util::ccfix::addWidgetClickEventListener(
        result.child<engine::Widget>("panel/btnClose"),
        [onClosed = finishLater()](engine::Widget& button) {
            // The listener goes on the first click, so a second click cannot report the closing
            // again.
            util::ccfix::removeWidgetClickEventListener(button);
            onClosed();
        });
}

void DisposeBattlefieldCommand::run() {
    // `won` is read while the callback is being built, so the callback does not need the content
    // later. It does hold a reference to the battle, which must therefore live until the removal
    // is reported.
    container().removeFromStage(
        [&fight = battle(), won = BattleContentUtil::needContentProperty(
                                content, BattleContentUtil::PN_IS_CUR_USER_WINNER)] {
            fight.reportDisposed(won);
        });
    // The cache is missing when the battle failed before it was made.
    if (const auto resources =
            BattleContentUtil::getContentProperty(content, BattleContentUtil::PN_BATTLE_CACHE)) {
        // The loading step also left a disposer for this cache with the battle, so here too a
        // second call must do no harm.
        resources->dispose();
    }
    finish();
}

}  // namespace battle
