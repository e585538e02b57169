/*
 * Follows a run through three sources: the answer to the request, the server's pushes and a timer
 * of one second. Pushes move the run and the panel forward floor by floor, while the timer moves
 * the clock and acts on a requested stop. Every way out leads through `end`, which hands control
 * to the owner and may destroy this object.
 */
#include "features/warrior/view/RunController.h"

#include "connection/error/ErrorManager.h"
#include "engine/ui/Button.h"
#include "features/warrior/helper/data.h"
#include "features/warrior/view/sheets.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"
#include "foundation/util/timer.h"

namespace warrior {
namespace {

constexpr int RES_CANNOT_PAY = -9;
constexpr int RE_STOP = 2;
constexpr auto SCROLL_TIME = 0.5s;
/// The list takes the new row in first.
constexpr auto ROW_SCROLL_DELAY = 0.05s;
constexpr auto LAST_SCROLL_TIME = 0.1s;
constexpr auto GENERAL_ERROR = "发生错误！";

}  // namespace

// With `at` 7 the next floor is 8, in the middle of stage 2, so its header is added here. With
// `at` 5 the next is 6, which opens stage 2, and the header waits.
RunController::RunController(const TowerInfo& info, std::function<void(Ending)> onEnded)
    : _run(info), _onEnded(std::move(onEnded)) {
    // The header of a stage's first floor comes with that floor's push.
    if (!opensStage(_run.getFloor())) _panel->addStageHeader(stageOf(_run.getFloor()));
    _panel->showFloor(_run);
}

// The push handlers hold a bare `this`, so they must not outlive the controller.
RunController::~RunController() {
    helper::data::removeAutoFightMobileHandler();
    helper::data::removeStopAutoFightMobileHandler();
    _dialog.close();
}

// The handlers are set before the request, so that no floor pushed early goes unheard.
void RunController::start() {
    helper::data::setAutoFightMobileHandler([this](nxq::View push) { onFloor(push["data"]); });
    helper::data::setStopAutoFightMobileHandler([this](nxq::View push) {
        // Only marks the stop. The next tick ends the run, and a floor that is pushed before then
        // still counts.
        if (push["re"].integer() == RE_STOP) _stopRequested = true;
    });
    helper::data::AutoFightMobile(guarded([this](nxq::View reply) { onStarted(reply); }),
                                  guarded([this] { end(Ending::UNANSWERED); }));
}

void RunController::reopen(Callback<> onClosed) {
    // Closing hides the panel and leaves the run going. The new action replaces the one that
    // `onStarted` set.
    showPanel(guarded([this, onClosed = std::move(onClosed)] {
        _dialog.close();
        onClosed();
    }));
}

void RunController::onStarted(nxq::View reply) {
    if (reply["res"].integer() != RES_SUCCESS) return refuse(reply);

    showPanel(guarded([this] { warnBeforeClosing(); }));
    keep(util::timer::every(1s, [this] { tick(); }));
    // Until now, a lost connection either failed the request or left it queued for the next one.
    keep(message::helper::addSocketEventHandler([this](message::helper::Notice notice) {
        // Any notice but a login ends the run at the next tick.
        if (notice != message::helper::ONLINE_STATE_CHANGED_LOGIN) _stopRequested = true;
    }));
}

void RunController::onFloor(nxq::View push) {
    const auto floor = push["ef"]["f"].integer();
    // A floor without a number is refused as well, since the run could not be moved to it.
    if (push["ef"]["res"].integer() != RES_SUCCESS || !floor) return refuse(push["ef"]);

    const auto result = FloorResult::parse(push["fl"].at(0));
    _run.finishFloor(*floor, result);
    // Floor 6 opens stage 2, as (6 - 1) % 5 is 0. The header must come before the floor's row,
    // because rows are added at the end of the list.
    if (opensStage(*floor)) {
        _panel->addStageHeader(stageOf(*floor));
        _panel->scrollToEnd(SCROLL_TIME);
    }
    // The run has moved on by now, so after floor 4 the panel shows floor 5.
    _panel->showFloor(_run);

    // Read before `end`, after which the members may be gone. The lines that follow it below use
    // locals only.
    const bool last = _run.getFloorsLeft() == 0;
    if (!result) {
        // In this order, or the spoils would cover the message.
        if (last) end(Ending::STOPPED);
        util::log::warn("no valid result for tower floor", *floor);
        uihelper::createMessageBox(GENERAL_ERROR);
        return;
    }
    _panel->addFloorRow(*floor, *result);
    if (last) return finishAtTop();
    keep(util::timer::after(ROW_SCROLL_DELAY, [this] { _panel->scrollToEnd(SCROLL_TIME); }));
}

void RunController::tick() {
    if (_stopRequested) return end(Ending::STOPPED);
    _run.tick();
    _panel->showClock(_run);
}

void RunController::showPanel(Callback<> onCloseButton) {
    _panel->setOnClose(std::move(onCloseButton));
    // While the dialog is open, only the close action changes.
    if (!isShowing()) _dialog = modal::create(_panel);
}

void RunController::warnBeforeClosing() {
    const auto gotIt = engine::create<engine::Button>(
        engine::Button::Looks{GOT_IT_BUTTON, GOT_IT_BUTTON_PRESSED, GOT_IT_BUTTON_PRESSED});
    gotIt->setName("zhidaole");
    // Holds a copy of the dialog's handle and not `this`, so the button does not depend on the
    // controller being alive.
    const auto hide = [dialog = _dialog] {
        dialog.close();
        releaseSheets();
    };
    uihelper::createMessageBox("当您变动了战术阵型中的宠物的时候，勇者之塔挑战将会自动暂停哦！",
                               {.buttons = {{gotIt, hide}}});
}

// A hidden panel has nothing to scroll, so the run ends at once. A visible one first shows its
// last row.
void RunController::finishAtTop() {
    if (!isShowing()) return end(Ending::STOPPED);
    _panel->scrollToEnd(LAST_SCROLL_TIME);
    keep(util::timer::after(LAST_SCROLL_TIME,
                            holding(modal::holdLoading(), [this] { end(Ending::STOPPED); })));
}

void RunController::refuse(nxq::View result) {
    const auto code = result["res"].integer();
    // A message is shown here only for a code that the error manager did not handle.
    if (!ErrorManager::getInstance().handleExtErrCode(result)) {
        util::log::warn("the tower run was refused:", code);
        uihelper::createMessageBox(code == RES_CANNOT_PAY ? "金币或钻石不足或者已经超出消费上限！"
                                                          : GENERAL_ERROR);
    }
    end(Ending::REFUSED);
}

// To be called once: the function is moved out, and a second call would find it empty and throw.
void RunController::end(Ending ending) {
    // The function must outlive this object.
    std::exchange(_onEnded, nullptr)(ending);
}

}  // namespace warrior
