// What a player does: touching, typing and waiting.

#include <fmt/format.h>

#include "engine/gfx/Window.h"
#include "engine/input/TouchDispatcher.h"
#include "tools/drive/Nodes.h"
#include "tools/drive/Verbs.h"

namespace drive {

using namespace engine;

namespace {

constexpr auto TAP_TIME = 0.05s;
/// Between the lift of a double tap's first touch and the second.
constexpr auto DOUBLE_TAP_GAP = 0.05s;
/// Long enough for a press pulse to end and call back.
constexpr auto PAUSE_AFTER_TOUCH = 0.15s;
constexpr int DRAG_FRAMES = 12;

/// A place on the screen: two numbers, or the middle of a node.
struct Target {
    Vec2 point;
    NodePtr node;
    bool byText = false;
};

Vec2 readPoint(Words& words) {
    const double x = words.number();
    return {x, words.number()};
}

Target readTarget(Stage& stage, Words& words) {
    if (words.nextIsNumber()) return {readPoint(words)};

    const Selector selector(words);
    Node& node = selector.require(stage.scene());
    const Vec2 point = node.convertToWorldSpace(node.getContentSize().center());
    if (!stage.scene().contains(point) || node.isClippedAt(point)) {
        throw Failure(
            fmt::format("\"{}\" is off screen at {}, {}", selector.name(), point.x, point.y));
    }
    return {point, node.shared_from_this(), selector.isByText()};
}

/// Through the window's own mapping, as a pointer's position would come.
Vec2 asPointer(Vec2 world) {
    const Window& window = Window::getInstance();
    return window.toWorld(window.toWindow(world));
}

const Node& layerOf(const Node& node) {
    const Node* parent = node.getParent();
    return parent && parent->getParent() ? layerOf(*parent) : node;
}

/// A dialog's backdrop claims every touch, so it counts only when it is the target itself.
bool reaches(const Node& claimant, const Target& target) {
    if (claimant.isWithin(*target.node)) return true;
    if (claimant.getName() == "dialog") return false;
    return target.node->isWithin(claimant) ||
           (target.byText && &layerOf(claimant) == &layerOf(*target.node));
}

class Finger {
public:
    void press(Stage& stage, const Target& target, bool mustLand = true) {
        _point = target.point;
        auto& touches = TouchDispatcher::getInstance();
        stage.deliver([&] { touches.touchBegan(asPointer(_point)); });
        if (!target.node || !mustLand) return;
        const auto lands = [&](const Node* claimant) { return reaches(*claimant, target); };
        if (std::ranges::none_of(touches.getClaimants(), lands)) {
            throw Failure("that node is covered, or takes no touch");
        }
    }

    /// Reads "by DX DY" or a target, and slides there.
    void slide(Stage& stage, Words& words) {
        const Vec2 from = _point;
        const Vec2 to =
            words.accept("by") ? from + readPoint(words) : readTarget(stage, words).point;
        for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
            _point = from + (to - from) * (static_cast<float>(frame) / DRAG_FRAMES);
            stage.deliver([&] { TouchDispatcher::getInstance().touchMoved(asPointer(_point)); });
            stage.frame();
        }
    }

    void lift(Stage& stage, Seconds after, Seconds pause = PAUSE_AFTER_TOUCH) const {
        stage.wait(after);
        stage.deliver([&] { TouchDispatcher::getInstance().touchEnded(asPointer(_point)); });
        stage.wait(pause);
    }

    Vec2 point() const { return _point; }

private:
    Vec2 _point{};
};

Finger& finger() {
    return Context::get<Finger>();
}

Finger& press(Stage& stage, Words& words, bool mustLand = true) {
    const Target target = readTarget(stage, words);
    finger().press(stage, target, mustLand);
    return finger();
}

/// "poke X Y", or "poke X Y twice": a double tap whose second touch begins 0.1 s after the first.
void poke(Stage& stage, Words& words) {
    Finger& touching = press(stage, words, false);
    if (words.accept("twice")) {
        touching.lift(stage, TAP_TIME, DOUBLE_TAP_GAP);
        touching.press(stage, {touching.point()}, false);
    }
    touching.lift(stage, TAP_TIME);
}

void drag(Stage& stage, Words& words) {
    press(stage, words);
    words.accept("to");
    finger().slide(stage, words);
    // The finger rests before it lifts, so that a list is not flung.
    finger().lift(stage, 0.3s);
}

void type(Stage& stage, Words& words) {
    const Target field = readTarget(stage, words);
    finger().press(stage, field);
    finger().lift(stage, TAP_TIME);

    const std::string text = words.word();
    stage.deliver([&] {
        Window& window = Window::getInstance();
        window.keyPressed.emit(Key::END);
        for (auto left = textOf(*field.node).value_or("").size(); left > 0; --left) {
            window.keyPressed.emit(Key::BACKSPACE);
        }
        window.textEntered.emit(text);
        window.keyPressed.emit(Key::DONE);
    });
}

}  // namespace

void addPlayerVerbs(Verbs& verbs) {
    verbs.action("tap", [](Stage& s, Words& w) { press(s, w).lift(s, TAP_TIME); });
    verbs.action("poke", poke);
    verbs.action("hold", [](Stage& s, Words& w) { press(s, w).lift(s, w.duration()); });
    // Without a place, where the last touch was: the second of a double tap.
    verbs.action("press", [](Stage& s, Words& w) {
        if (w.empty()) return finger().press(s, {finger().point()}, false);
        press(s, w);
    });
    verbs.action("slide", [](Stage& s, Words& w) { finger().slide(s, w); });
    verbs.action("release", [](Stage& s, Words& w) {
        finger().lift(s, 0s, w.empty() ? Seconds(PAUSE_AFTER_TOUCH) : w.duration());
    });
    verbs.action("cancel", [](Stage& s, Words&) {
        s.deliver([] { TouchDispatcher::getInstance().touchCancelled(); });
    });
    verbs.action("drag", drag);
    verbs.action("type", type);
    verbs.action("wait", [](Stage& s, Words& w) { s.wait(w.duration()); });
    verbs.action("skip", [](Stage& s, Words& w) { s.skip(w.duration()); });
    verbs.action("background", [](Stage& s, Words&) {
        s.deliver([] { Window::getInstance().enteredBackground.emit(); });
    });
}

}  // namespace drive
