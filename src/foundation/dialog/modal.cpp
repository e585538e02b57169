/*
 * Puts a node on the running scene inside a dark backdrop, and counts the waits during which
 * touches are blocked. The close button, a panel's close callback and the caller's Handle all end
 * in Backdrop::close, which acts once. The waits share one Loading from the context: it sets the
 * touch filter when a count opens and clears it when the last one goes. Its indicator is itself a
 * dialog made by create.
 */
#include "foundation/dialog/modal.h"

#include "engine/Director.h"
#include "engine/Signal.h"
#include "engine/gfx/ColorLayer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "foundation/CoordinateController.h"
#include "foundation/dialog/Panel.h"
#include "foundation/resource/ResLoader.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/timer.h"

namespace dialog::modal {

using engine::Context;
using engine::Node;
using engine::Vec2;

/// The dark layer under a dialog, which owns the dialog's node.
class Backdrop : public engine::ColorLayer {
public:
    explicit Backdrop(bool urgent) : ColorLayer({0, 0, 0, 150}), _urgent(urgent) {}

    void setContent(const engine::NodePtr& node, Vec2 center) {
        // Moves the node by the distance from its box's middle to the wanted point, so its anchor
        // does not matter: a box centred at (100, 50) that belongs at (480, 320) shifts by (380,
        // 270).
        node->setPosition(node->getPosition() + center - node->getBoundingBox().center());
        addChild(node);
        _panel = std::dynamic_pointer_cast<Panel>(node);
        // The backdrop owns the panel, so the panel gets only a weak handle back; a strong pointer
        // would keep both alive in a cycle.
        if (_panel) _panel->setClose([handle = Handle(share(this))] { handle.close(); });
    }

    void addCloseButton() {
        auto& button = add<engine::Button>(engine::Button::Looks{
            "uihelper/btn_close_01.png", "uihelper/btn_close_02.png", "uihelper/btn_close_01.png"});
        button.setName("closeDialog");
        button.setPosition(CoordinateController::getInstance().getRightTop() - Vec2(40, 50));
        uihelper::addNodeClickEventListener(button, [this] { close(true); });
    }

    void close(bool byButton) {
        // The flag is set before the panel finishes, so a panel that closes its dialog while it is
        // being disposed returns here at once.
        if (std::exchange(_closed, true)) return;
        if (_panel) _panel->finish(byButton);
        removeFromParent();
    }

    bool isClosed() const { return _closed; }
    bool isUrgent() const { return _urgent; }

private:
    void init() override {
        setName("dialog");
        addTouchListener({.onBegan = [](const engine::Touch&) { return true; }, .swallows = true});
    }

    // A backdrop that leaves with its scene must count as closed even while some shared pointer
    // still holds it, since handles ask this flag.
    void onRemoved() override { _closed = true; }

    std::shared_ptr<Panel> _panel;
    bool _urgent;
    bool _closed = false;
};

namespace {

constexpr int FIRST_Z_ORDER = 10000;

struct Openings : Guarded {
    using Guarded::renewGuard;
};

/// While a request is awaited, a second tap would send it again. Backdrops still swallow, so that
/// a message box under another dialog stays covered.
bool takesTouchWhileWaiting(const Node& node) {
    // The nearest backdrop decides. A button in an urgent dialog takes the touch, one in a plain
    // dialog does not, and a node outside any dialog runs out of parents and is refused.
    for (const Node* each = &node; each; each = each->getParent()) {
        if (const auto* backdrop = dynamic_cast<const Backdrop*>(each)) {
            return backdrop == &node || backdrop->isUrgent();
        }
    }
    return false;
}

class Loading : public Guarded {
public:
    int count() const { return _count + _busy; }

    /// Touches are filtered for every count, since the indicator may not be drawn at all: there
    /// may be no running scene, or a pushed scene may cover it.
    void open(engine::Seconds delay) {
        ++_count;
        hold();
        if (delay <= 0s) return show();
        util::timer::runDelay([this] { show(); }, delay);
    }

    void close() {
        // A close without a matching open leaves the count at zero. With two waits open, the first
        // close keeps the indicator up.
        if (_count > 0) --_count;
        // With no wait left but one busy count, the indicator goes while the filter stays, because
        // release looks at the sum of both.
        if (_count == 0) _indicator.close();
        release();
    }

    /// A busy count filters touches alone: the indicator neither shows for it nor stays up for it.
    void openBusy() {
        ++_busy;
        hold();
    }

    void closeBusy() {
        if (_busy > 0) --_busy;
        release();
    }

    void closeAll() {
        // Subscriptions handed out earlier are bound to the old guard. Without the renewal, one
        // that ends later would lower a count it does not own.
        renewGuard();
        _count = 0;
        _busy = 0;
        _indicator.close();
        release();
    }

    std::optional<std::chrono::nanoseconds> heldSince() const { return _heldSince; }
    engine::Subscription onFreed(std::function<void()> listener) {
        return _freed.connect(std::move(listener));
    }

    void shutdown() { releaseGuard(); }

private:
    void show() {
        // A delayed call may come after the last wait has closed, or when another wait has already
        // drawn the indicator.
        if (_count == 0 || !_indicator.isClosed()) return;
        if (!engine::Director::getInstance().getRunningScene()) return;
        if (const auto node = ResLoader::loadCSBAnimation("res/loading/anim.csb")) {
            _indicator = create(node);
        }
    }

    void hold() {
        // Overlapping waits keep the first time: opened at 1 s and again at 4 s, the screen counts
        // as held since 1 s.
        if (!_heldSince) _heldSince = engine::Clock::getInstance().now();
        engine::TouchDispatcher::getInstance().setFilter(takesTouchWhileWaiting);
    }

    void release() {
        if (count() > 0) return;
        engine::TouchDispatcher::getInstance().setFilter(nullptr);
        // The time is emptied before the signal, so listeners already find the screen free, and a
        // release with nothing held emits nothing.
        if (std::exchange(_heldSince, std::nullopt)) _freed.emit();
    }

    int _count = 0;
    int _busy = 0;
    Handle _indicator;
    std::optional<std::chrono::nanoseconds> _heldSince;
    engine::Signal<> _freed;
};

}  // namespace

void Handle::close() const {
    if (const auto backdrop = _backdrop.lock()) backdrop->close(false);
}

bool Handle::isClosed() const {
    const auto backdrop = _backdrop.lock();
    return !backdrop || backdrop->isClosed();
}

Handle create(const engine::NodePtr& node, const Options& options) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || !node) throw std::logic_error("a dialog needs a node and a running scene");

    const auto backdrop = engine::create<Backdrop>(options.urgent);
    backdrop->setContent(
        node, options.position.value_or(CoordinateController::getInstance().getCenter()));
    if (options.action) node->runAction(options.action(*node));
    if (options.showCloseButton) backdrop->addCloseButton();
    scene->addChild(backdrop, nextZOrder(*scene));
    return Handle(backdrop);
}

void closeAll() {
    if (auto* scene = engine::Director::getInstance().getRunningScene()) closeAll(*scene);
}

void closeAll(engine::Scene& scene) {
    Context::get<Openings>().renewGuard();
    // Walks a copy of the list, because closing a backdrop removes it from the scene's children.
    for (const engine::NodePtr& child : std::vector(scene.getChildren())) {
        if (auto* backdrop = dynamic_cast<Backdrop*>(child.get())) backdrop->close(false);
    }
}

const Guarded& opening() {
    return Context::get<Openings>();
}

int nextZOrder(const engine::Scene& scene) {
    const auto& children = scene.getChildren();
    // The last child is taken as the topmost: if its z-order is 10000, the next dialog gets 10001.
    return children.empty() ? FIRST_Z_ORDER : children.back()->getLocalZOrder() + 1;
}

void createLoading(engine::Seconds delay) {
    Context::get<Loading>().open(delay);
}

void closeLoading() {
    Context::get<Loading>().close();
}

void closeAllLoading() {
    Context::get<Loading>().closeAll();
}

int loadingCount() {
    return Context::get<Loading>().count();
}

std::optional<std::chrono::nanoseconds> heldSince() {
    return Context::get<Loading>().heldSince();
}

engine::Subscription onFreed(std::function<void()> listener) {
    return Context::get<Loading>().onFreed(std::move(listener));
}

engine::Subscription holdLoading(engine::Seconds delay) {
    createLoading(delay);
    return engine::Subscription(Context::get<Loading>().guarded(closeLoading));
}

engine::Subscription holdBusy() {
    auto& loading = Context::get<Loading>();
    loading.openBusy();
    return engine::Subscription(loading.guarded([&loading] { loading.closeBusy(); }));
}

}  // namespace dialog::modal
