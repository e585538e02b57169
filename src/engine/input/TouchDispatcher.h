// Offers the touch to listeners from the front of the running scene to its back.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Context.h"
#include "engine/Subscription.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// A touch that begins so soon after the last one ended, and so near where that began, is the
/// second tap of a double tap.
constexpr std::chrono::milliseconds DOUBLE_TAP_TIME{300};
constexpr float DOUBLE_TAP_RADIUS = 50;

class TouchDispatcher : public Singleton<TouchDispatcher> {
public:
    /// Says whether a touch may begin on a node.
    using Filter = std::function<bool(const Node&)>;

    /// A listener without a node. Lower priorities hear first; the scene graph stands at 0.
    Subscription addListener(TouchListener listener, int priority);

    /// An empty filter lets every touch begin.
    void setFilter(Filter filter) { _filter = std::move(filter); }

    /// Cancels the swallowing claims below a node, as a list does when it starts to scroll.
    void cancelClaimsBelow(const Node& ancestor);

    /// The nodes that claimed the touch under way, front first.
    std::vector<const Node*> getClaimants() const;

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();

    /// Cancels the claims of nodes that have left the running scene.
    void update();
    void shutdown();

private:
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    struct Claim {
        /// Null for a listener of fixed priority.
        std::shared_ptr<Node> node;
        std::weak_ptr<TouchListener> listener;
    };

    /// The touch that ended last, for telling the second tap of a double tap.
    struct Ended {
        std::vector<std::weak_ptr<TouchListener>> claimants;
        Vec2 start{};
        std::chrono::nanoseconds end{};
    };

    std::vector<Claim> candidates() const;
    /// Only the listeners that claimed the first tap and hear repeats are offered the second.
    bool isRepeatFor(const TouchListener& listener) const;
    bool offer(const Claim& claim);
    void tell(const Claim& claim, Handler handler);
    void finish(Handler handler);
    void cancelIf(const std::function<bool(const Claim&)>& condition);

    std::multimap<int, std::weak_ptr<TouchListener>> _fixed;
    std::vector<Claim> _claims;
    Filter _filter;
    Touch _touch;
    std::optional<Ended> _ended;
};

}  // namespace engine
