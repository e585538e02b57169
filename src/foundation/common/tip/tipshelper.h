// Tips: small bubbles that go at the next touch anywhere, or after a delay.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/scene/Node.h"

namespace tipshelper {

struct Tip {
    std::string title;
    std::string desc;
    std::optional<engine::Seconds> delay;
    /// The middle of the screen by default. The bubble is pulled in from the edges.
    std::optional<engine::Vec2> position;
    /// The point of the bubble that sits at the position.
    engine::Vec2 anchorPoint{0, 1};
    /// Called once, when the tip closes.
    std::function<void()> callback;
    /// Used instead of the listener that closes the tip at a touch.
    std::optional<engine::TouchListener> listener;
};

void showTips(Tip tip);

/// A tap on the node, which must not be a button, shows the tip at the finger. A later call
/// replaces the tip.
void addTips(engine::Node& node, Tip tip);

}  // namespace tipshelper
