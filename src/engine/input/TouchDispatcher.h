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

/// A touch that begins so soon after the end of one that a control took as a tap, and so near
/// where that began, is the second of a double tap. The time is a desktop's usual double-click
/// time.
constexpr std::chrono::milliseconds DOUBLE_TAP_TIME{500};
constexpr float DOUBLE_TAP_RADIUS = 50;
/// How far a control may have shifted under the finger, as one that pulses does, and still stand
/// where it stood.
constexpr float DOUBLE_TAP_SHIFT = 6;

/// The second tap of a double tap reaches only the listeners that it could have reached where it
/// lands when the first began, and that stand there still: nothing that the first tap, its reply or
/// its closing put there or uncovered. Nor does it reach a control that took the first, unless that
/// control hears repeats. Every other touch reaches what it touches.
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
    /// The touch under way, or the last.
    const Touch& getTouch() const { return _touch; }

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
        /// It hears the touch as `again`.
        bool again = false;
    };

    /// How a listener may hear the second tap of a double tap.
    enum class Hearing { NOT, AGAIN, FULLY };

    /// A listener as it stood when a touch began.
    struct Standing {
        std::weak_ptr<TouchListener> listener;
        /// Empty for a listener of fixed priority, which stands everywhere.
        std::weak_ptr<Node> node;
        bool hasNode = false;
        Transform toWorld;
        Rect area;
        /// Its hit test let a touch in at its point nearest to where the touch began.
        bool live = false;
        bool swallows = false;
        bool oversees = false;
        /// Without a hit test, it takes touches everywhere.
        bool everywhere = false;
        /// For one that swallows: its node and the node's ancestors.
        std::vector<std::weak_ptr<const Node>> within;
    };

    /// A touch that a control took as a tap: the first of a double tap.
    struct Tap {
        /// Front to back, as the tap began.
        std::vector<Standing> scene;
        std::vector<std::weak_ptr<TouchListener>> takers;
        Vec2 start{};
        std::chrono::nanoseconds end{};
    };

    std::vector<Claim> candidates() const;
    std::vector<Standing> survey(const std::vector<Claim>& candidates, Vec2 location) const;
    /// The listeners that a touch beginning there could have reached as the tap began.
    std::vector<std::shared_ptr<TouchListener>> reachableAsTapBegan(Vec2 location) const;
    Hearing hearingOfSecond(const Claim& claim,
                            const std::vector<std::shared_ptr<TouchListener>>& reachable) const;
    /// The touch as the claimant hears it.
    Touch touchFor(const Claim& claim) const;
    bool offer(const Claim& claim);
    void tell(const Claim& claim, Handler handler);
    void finish(Handler handler);
    void cancelIf(const std::function<bool(const Claim&)>& condition);

    std::multimap<int, std::weak_ptr<TouchListener>> _fixed;
    std::vector<Claim> _claims;
    Filter _filter;
    Touch _touch;
    /// How the scene stood when the touch under way began, and what took it as a tap.
    std::vector<Standing> _standing;
    std::vector<std::weak_ptr<TouchListener>> _takers;
    /// The touch under way was kept from a listener that it touched, as the second of a double tap.
    bool _withheld = false;
    std::optional<Tap> _tap;
};

}  // namespace engine
