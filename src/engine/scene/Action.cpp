/*
 * Builds actions out of closures that are called once a frame until they report being finished.
 * The simple factories hand a step function to `timed`, which counts the time passed and returns
 * what is left over at the end; `tween` adds reading and writing a property. An Action holds a run
 * that has not begun, and `start` copies it, so progress kept in the captures belongs to one run
 * alone. The combining actions drive their parts by the same contract, in which nullopt means
 * still busy.
 */
#include "engine/scene/Action.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/Node.h"

namespace engine {

// The reverse is made only when asked for. It has to be: the reverse of `moveBy` is another
// `moveBy` with a reverse of its own, so building it in advance would never end.
Action Action::reverse() const {
    if (!_reversed) throw std::logic_error("this action has no reverse");
    return _reversed();
}

namespace action {
namespace {

using Left = std::optional<Seconds>;

/// Calls `apply(node, progress)` each frame, with progress rising to exactly 1.
template <class Apply>
Action::Run timed(Seconds duration, Apply apply) {
    // With a duration of 0.2 s and frames of 0.15 s, the second call reaches 0.3, applies 1 and
    // returns 0.1. A zero duration finishes on its first call, before any division by it.
    return [duration, apply, passed = Seconds()](Node& node, Seconds elapsed) mutable -> Left {
        passed += elapsed;
        const bool finished = passed >= duration;
        apply(node, finished ? 1.f : static_cast<float>(passed / duration));
        return finished ? Left(passed - duration) : std::nullopt;
    };
}

/// Takes a property from the value it has at the first step to `target(that value)`.
template <class Get, class Set, class Target>
Action::Run tween(Seconds duration, Get get, Set set, Target target) {
    using Value = std::invoke_result_t<Get, Node&>;
    // The start value is read here and not in the factory, so a tween inside a sequence begins
    // where the step before it ended.
    return timed(duration, [=, from = std::optional<Value>()](Node& node, float progress) mutable {
        if (!from) from = std::invoke(get, node);
        std::invoke(set, node, *from * (1 - progress) + target(*from) * progress);
    });
}

auto always(auto value) {
    return [value](auto) { return value; };
}

// Node::setScale is overloaded, so its bare address could not be passed to `tween`; this names the
// Vec2 form.
void setScale(Node& node, Vec2 scale) {
    node.setScale(scale);
}

void setOpacity(Node& node, float opacity) {
    node.setOpacity(static_cast<int>(std::lround(opacity)));
}

std::vector<Action::Run> startAll(const std::vector<Action>& actions) {
    std::vector<Action::Run> runs(actions.size());
    std::ranges::transform(actions, runs.begin(), &Action::start);
    return runs;
}

std::vector<Action> reverseAll(std::vector<Action> actions) {
    std::ranges::reverse(actions);
    for (Action& action : actions) action = action.reverse();
    return actions;
}

}  // namespace

Action moveTo(Seconds duration, Vec2 position) {
    return Action(tween(duration, &Node::getPosition, &Node::setPosition, always(position)));
}

// Moves in increments, so that several moves on one node add up.
Action moveBy(Seconds duration, Vec2 offset) {
    auto step = [offset, done = 0.f](Node& node, float progress) mutable {
        node.setPosition(node.getPosition() + offset * (progress - std::exchange(done, progress)));
    };
    return Action(timed(duration, step), [=] { return moveBy(duration, -offset); });
}

Action scaleTo(Seconds duration, Vec2 scale) {
    return Action(tween(duration, &Node::getScale, setScale, always(scale)));
}

Action scaleTo(Seconds duration, float scale) {
    return scaleTo(duration, Vec2(scale));
}

// Scales in increments, so that overlapping pulses still end where the first began.
Action scaleBy(Seconds duration, float factor) {
    auto step = [factor, done = 1.f](Node& node, float progress) mutable {
        const float reached = std::lerp(1.f, factor, progress);
        // For a factor of 3, progress 0.5 reaches 2 and multiplies by 2, then progress 1
        // multiplies by 3 / 2, which makes 3 in all. Once 0 is reached there is no ratio to take.
        if (done != 0) node.setScale(node.getScale() * (reached / done));
        done = reached;
    };
    return Action(timed(duration, step), [=] { return scaleBy(duration, 1 / factor); });
}

Action rotateTo(Seconds duration, float degrees) {
    return Action(tween(duration, &Node::getRotation, &Node::setRotation, always(degrees)));
}

Action rotateBy(Seconds duration, float degrees) {
    const auto target = [degrees](float from) { return from + degrees; };
    return Action(tween(duration, &Node::getRotation, &Node::setRotation, target),
                  [=] { return rotateBy(duration, -degrees); });
}

Action fadeTo(Seconds duration, int opacity) {
    return Action(tween(duration, &Node::getOpacity, setOpacity, always(opacity)));
}

// Fades in whole steps, so that overlapping fades add up and none is lost to rounding.
Action fadeBy(Seconds duration, int delta) {
    auto step = [delta, done = 0](Node& node, float progress) mutable {
        const int reached = static_cast<int>(std::lround(static_cast<float>(delta) * progress));
        node.setOpacity(node.getOpacity() + reached - std::exchange(done, reached));
    };
    return Action(timed(duration, step), [=] { return fadeBy(duration, -delta); });
}

Action fadeIn(Seconds duration) {
    return Action(fadeTo(duration, 255).start(), [=] { return fadeOut(duration); });
}

Action fadeOut(Seconds duration) {
    return Action(fadeTo(duration, 0).start(), [=] { return fadeIn(duration); });
}

Action delay(Seconds duration) {
    return Action(timed(duration, [](Node&, float) {}), [=] { return delay(duration); });
}

Action call(std::function<void()> callback) {
    return Action(timed(0s, [callback](Node&, float) { callback(); }),
                  [callback] { return call(callback); });
}

Action removeSelf() {
    return Action(timed(0s, [](Node& node, float) { node.removeFromParent(); }));
}

Action sequence(std::vector<Action> steps) {
    auto run = [runs = startAll(steps), next = 0u](Node& node, Seconds elapsed) mutable {
        // What one step leaves over feeds the next: if 0.04 s of a 0.1 s frame end the first, the
        // second gets 0.06. An empty sequence hands back the whole frame.
        Left left = elapsed;
        while (next < runs.size() && (left = runs[next](node, *left))) ++next;
        return left;
    };
    return Action(std::move(run), [steps] { return sequence(reverseAll(steps)); });
}

Action parallel(std::vector<Action> parts) {
    auto run = [runs = startAll(parts)](Node& node, Seconds elapsed) mutable -> Left {
        // The longest part decides, so the smallest remainder counts: parts of 0.25 and 0.3 s that
        // both end in a frame reaching 0.4 leave 0.15 and 0.1, and 0.1 is returned.
        Seconds least = elapsed;
        for (Action::Run& part : runs) {
            if (const Left left = part(node, elapsed)) {
                least = std::min(least, *left);
                part = nullptr;
            }
        }
        std::erase(runs, nullptr);
        return runs.empty() ? Left(least) : std::nullopt;
    };
    return Action(std::move(run), [parts] { return parallel(reverseAll(parts)); });
}

Action repeat(const Action& body, int times) {
    return sequence(std::vector(std::max(times, 0), body));
}

// At most one round ends in a frame, so that a body which takes no time cannot hang the loop.
Action repeatForever(const Action& body) {
    return Action(
        [body, run = body.start(), carried = Seconds()](Node& node, Seconds elapsed) mutable {
            if (const Left left = run(node, elapsed + std::exchange(carried, 0s))) {
                // A body of 0.25 s in frames of 0.1 leaves 0.05 for the next round. The cap
                // matters for a body that takes no time, whose remainder would otherwise grow by a
                // frame each frame.
                carried = std::min(*left, elapsed);
                run = body.start();
            }
            return Left();
        });
}

}  // namespace action
}  // namespace engine
