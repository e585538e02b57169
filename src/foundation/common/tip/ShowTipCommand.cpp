/*
 * Shows a tip bubble over the running scene. The command reads the tip from its params, adds a
 * TipView to the scene and succeeds at once, without waiting for the tip to close. The view sizes
 * the bubble to its text, keeps it on the screen and closes at a touch, after a delay or through
 * destory.
 */
#include "foundation/common/tip/ShowTipCommand.h"

#include "engine/Director.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "foundation/CoordinateController.h"
#include "foundation/dialog/modal.h"

using engine::Label;
using engine::Size;
using engine::Vec2;

namespace {

constexpr engine::TextStyle TITLE{.fontSize = 22, .color = {217, 68, 254}};
constexpr engine::TextStyle DESCRIPTION{.fontSize = 18, .color = {255, 239, 199}};
constexpr float MIN_WRAP_WIDTH = 150;
constexpr float PADDING = 20;
constexpr float SCREEN_MARGIN = 10;

/// Pulls a bubble that would reach an edge back inside; the left and the top edges win.
Vec2 adjustPosition(Vec2 wanted, Vec2 anchor, Size bubble) {
    const Size screen = CoordinateController::getInstance().getScreenSize();
    // The parts of the bubble on either side of the anchor: 200 wide with an anchor of 0.5 gives
    // 100 and 100.
    const Vec2 before = bubble.extent() * anchor;
    const Vec2 after = bubble.extent() - before;

    Vec2 place = wanted;
    // On a screen 960 wide, a bubble with 100 to the right of x = 900 would reach 1000, so it
    // moves to 960 - 100 - 10 = 850. The later check of the left edge overrides this one.
    if (wanted.x + after.x >= screen.width) place.x = screen.width - after.x - SCREEN_MARGIN;
    if (wanted.x - before.x <= 0) place.x = before.x + SCREEN_MARGIN;
    if (wanted.y - before.y <= 0) place.y = before.y + SCREEN_MARGIN;
    if (wanted.y + after.y >= screen.height) place.y = screen.height - after.y - SCREEN_MARGIN;
    return place;
}

}  // namespace

// The bubble with its texts, placed and wired up in init; close is the shared way out for touch,
// delay and command.
class TipView : public engine::Layer {
public:
    explicit TipView(tipshelper::Tip tip) : _tip(std::move(tip)) {}

    void close() {
        // Touch, delay and command may each ask for a close; once the view is out of the scene, a
        // further call does not run the callback again.
        if (!getParent()) return;
        removeFromParent();
        if (_tip.callback) _tip.callback();
    }

private:
    void init() override {
        setName("tip");
        auto& root = addChild(engine::Layout::require("res/tips/tips.csb"));
        _bubble = &root.child("tips");
        _bubble->setAnchorPoint(_tip.anchorPoint);
        createContent();

        const Vec2 wanted = _tip.position.value_or(CoordinateController::getInstance().getCenter());
        // Needs the final size of the bubble, so the content is created first.
        root.setPosition(adjustPosition(wanted, _tip.anchorPoint, _bubble->getContentSize()));

        // The touch is not claimed, so it goes on to whatever lies below.
        const auto closeAtTouch = [this](const engine::Touch&) {
            close();
            return false;
        };
        // A listener given with the tip replaces closeAtTouch entirely, so a touch then closes the
        // tip only if that listener does so.
        root.addTouchListener(
            _tip.listener.value_or(engine::TouchListener{.onBegan = closeAtTouch}));
        if (_tip.delay) {
            using namespace engine::action;
            root.runAction(sequence(delay(*_tip.delay), call([this] { close(); })));
        }
    }

    void createContent() {
        if (_tip.title.empty() && _tip.desc.empty()) return;
        if (_tip.desc.empty()) return createTitleOrDesc(addLabel(_tip.title, TITLE, 0));
        if (_tip.title.empty()) {
            return createTitleOrDesc(addLabel(_tip.desc, DESCRIPTION, MIN_WRAP_WIDTH));
        }
        createTitleAndDesc();
    }

    void createTitleOrDesc(Label& label) {
        const Size text = label.getContentSize();
        _bubble->setContentSize({text.width + 2 * PADDING, text.height + 2 * PADDING});
        // Labels are anchored at their top left corner, so y is the upper edge: a text 40 high
        // sits at 60 in a bubble 80 high, with 20 free above and below.
        label.setPosition({PADDING, PADDING + text.height});
    }

    void createTitleAndDesc() {
        Label& title = addLabel(_tip.title, TITLE, 0);
        // The description wraps at the width of the title, but never below 150.
        const float width = std::max(MIN_WRAP_WIDTH, title.getContentSize().width);
        Label& description = addLabel(_tip.desc, DESCRIPTION, width);

        const float descriptionTop = PADDING + description.getContentSize().height;
        const float height = descriptionTop + title.getContentSize().height + PADDING;
        _bubble->setContentSize({width + 2 * PADDING, height});
        // With a title 30 high and a description 60 high, descriptionTop is 80 and height 130. The
        // title then spans 120 down to 90, which leaves 10 above it and 10 between the texts.
        title.setPosition({PADDING, height - PADDING / 2});
        description.setPosition({PADDING, descriptionTop});
    }

    Label& addLabel(const std::string& text, const engine::TextStyle& style, float wrapWidth) {
        auto& label = _bubble->add<Label>(text, style);
        label.setDimensions({wrapWidth, 0});
        label.setAnchorPoint({0, 1});
        return label;
    }

    tipshelper::Tip _tip;
    // Set by init before the content is created, since the label helpers use it unchecked.
    Node* _bubble = nullptr;
};

void ShowTipCommand::execute(const Params& params) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // Without a running scene there is nothing to attach the tip to. A missing PN_TIP throws
    // further down instead.
    if (!scene) return fail(params);

    const auto view = engine::create<TipView>(params.get(PN_TIP));
    scene->addChild(view, modal::nextZOrder(*scene));
    _view = view;
    succeed(params);
}

void ShowTipCommand::destory() {
    // Does nothing before a tip was shown or after the view is gone.
    if (const auto view = _view.lock()) view->close();
}
