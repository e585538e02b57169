// Carries one automatic run from its request to its end: it follows the server's pushes and the
// clock, and keeps the run's panel up to date whether that shows or not.
#pragma once

#include <functional>

#include "features/warrior/Run.h"
#include "features/warrior/view/RunPanel.h"
#include "foundation/common/Guard.h"
#include "foundation/dialog/modal.h"

namespace warrior {

class RunController : Guarded {
public:
    enum class Ending {
        /// At the last floor, at the server's word or with the connection: there are spoils.
        STOPPED,
        /// The request was never answered.
        UNANSWERED,
        /// The server refused the run or one of its floors.
        REFUSED,
    };

    /// `onEnded` is to destroy the controller, which closes its panel.
    RunController(const TowerInfo& info, std::function<void(Ending)> onEnded);
    ~RunController();

    void start();

    /// Shows the panel again; its close button then asks nothing.
    void reopen(Callback<> onClosed);
    bool isShowing() const { return !_dialog.isClosed(); }
    const Spoils& getSpoils() const { return _run.getSpoils(); }

private:
    void onStarted(nxq::View reply);
    void onFloor(nxq::View push);
    void tick();

    void showPanel(Callback<> onCloseButton);
    void warnBeforeClosing();
    void finishAtTop();
    void refuse(nxq::View result);
    void end(Ending ending);

    Run _run;
    std::function<void(Ending)> _onEnded;
    std::shared_ptr<RunPanel> _panel = engine::create<RunPanel>();
    modal::Handle _dialog;
    bool _stopRequested = false;
};

}  // namespace warrior
