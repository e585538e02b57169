// The command that puts a tip on the screen. It succeeds at once, and the tip stays on its own.
#pragma once

#include <memory>

#include "foundation/common/MacroCommand.h"
#include "foundation/common/tip/tipshelper.h"

constexpr ParamKey<tipshelper::Tip> PN_TIP{"tip"};

class TipView;

class ShowTipCommand : public Command {
public:
    void execute(const Params& params) override;
    /// Closes the tip, if it still shows.
    void destory();

private:
    std::weak_ptr<TipView> _view;
};

using ShowTipsCommand = Macro<ShowTipCommand>;
