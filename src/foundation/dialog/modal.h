// Modal dialogs on the running scene, and the one counted loading indicator.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Clock.h"
#include "engine/Subscription.h"
#include "engine/scene/Node.h"
#include "foundation/common/Guard.h"

namespace dialog::modal {

class Backdrop;

/// Names a dialog without keeping it alive. The default handle counts as closed.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Backdrop> backdrop) : _backdrop(std::move(backdrop)) {}

    /// Only the first call acts, and none once the dialog's scene has gone.
    void close() const;
    bool isClosed() const;

private:
    std::weak_ptr<Backdrop> _backdrop;
};

struct Options {
    /// Where the middle of the node's box goes; the middle of the screen by default.
    std::optional<engine::Vec2> position;
    /// Makes the opening effect.
    std::function<engine::Action(engine::Node&)> action;
    bool showCloseButton = false;
    /// Takes touches even while a request is awaited, as a message box or a captcha must.
    bool urgent = false;
};

/// Shows the node above everything else, on a dark backdrop that swallows touches. A `Panel` is
/// handed the dialog's `close`, and is disposed when it closes.
Handle create(const engine::NodePtr& node, const Options& options = {});

/// Closes the dialogs of the running scene, or of the given one.
void closeAll();
void closeAll(engine::Scene& scene);

/// Guards the opening of a dialog that takes time: after a `closeAll` it must no longer appear.
const Guarded& opening();

/// The z-order above all that the scene holds.
int nextZOrder(const engine::Scene& scene);

/// Counts one more wait. Touches are blocked at once; the indicator is drawn after the delay.
void createLoading(engine::Seconds delay = 0s);
void closeLoading();
void closeAllLoading();
int loadingCount();

/// Since when a count has held the screen without a break, on the engine's steady clock; none
/// while the screen is free.
std::optional<std::chrono::nanoseconds> heldSince();
/// Heard each time the last count closes.
engine::Subscription onFreed(std::function<void()> listener);

/// One count as a handle, to give to a guarded callback. One from before `closeAllLoading`
/// releases nothing.
engine::Subscription holdLoading(engine::Seconds delay = 0s);

/// A count that blocks touches as the indicator's do but never draws it: for a claim, purchase or
/// use whose screen shows no indicator, which a second tap would otherwise send again.
engine::Subscription holdBusy();

}  // namespace dialog::modal

namespace modal = dialog::modal;
