// Changes to a node over time: `node.runAction(sequence(moveTo(0.2s, {40, 0}), removeSelf()))`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Geometry.h"

namespace engine {

class Node;

/// A description of a change. It holds no progress, so it can be copied and run on many nodes.
class Action {
public:
    /// One run on one node: takes the time that has passed and, once it has finished, returns the
    /// part of it that was left over.
    using Run = std::function<std::optional<Seconds>(Node&, Seconds)>;

    explicit Action(Run run, std::function<Action()> reversed = nullptr)
        : _run(std::move(run)), _reversed(std::move(reversed)) {}

    Run start() const { return _run; }

    /// The action that undoes this one. Throws for one that goes *to* a value.
    Action reverse() const;

private:
    Run _run;
    std::function<Action()> _reversed;
};

namespace action {

Action moveTo(Seconds duration, Vec2 position);
Action moveBy(Seconds duration, Vec2 offset);
Action scaleTo(Seconds duration, Vec2 scale);
Action scaleTo(Seconds duration, float scale);
Action scaleBy(Seconds duration, float factor);
/// Degrees run clockwise.
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
Action fadeTo(Seconds duration, int opacity);
/// Opacity runs from 0 to 255.
Action fadeBy(Seconds duration, int delta);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action delay(Seconds duration);
Action call(std::function<void()> callback);
Action removeSelf();

/// Steps that fall due in one frame all run, so a `call` may follow `removeSelf`.
Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> parts);
Action repeat(const Action& body, int times);
Action repeatForever(const Action& body);

template <std::same_as<Action>... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector{std::move(first), std::move(rest)...});
}

template <std::same_as<Action>... Rest>
Action parallel(Action first, Rest... rest) {
    return parallel(std::vector{std::move(first), std::move(rest)...});
}

}  // namespace action
}  // namespace engine
