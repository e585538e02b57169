/*
 * Carries one touch at a time to the listeners, front to back, and keeps enough of the last tap to
 * judge a quick second one. A beginning touch is offered to the candidates it hits; those that
 * accept become claims, and the first claimant that swallows shuts out the rest, apart from
 * overseeing ancestors. Moves, the end and cancellation then go to the claims alone. The survey
 * made at the beginning joins the takers in `_tap` when the touch ends as a tap, and the next
 * beginning is judged against it. Callbacks may alter the claims or the scene, so loops that call
 * them run over copies or detached lists.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <ranges>

#include <glm/geometric.hpp>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Errors.h"

namespace engine {
namespace {

/// How far inside its edges a node's nearest point to a touch is taken.
constexpr float INSET = 1;

/// Visits the tree in the opposite of its drawing order.
void frontToBack(Node& node, const std::function<void(Node&)>& visit) {
    // Returning before the children are looked at closes the whole subtree, not just this node.
    if (node.isRefusingTouches()) return;
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    // Relies on the children being in ascending z order. With children at -1, 0 and 2 the visits
    // run 2, 0, the node itself, then -1, which is drawn behind it.
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
        frontToBack(**child, visit);
    }
    visit(node);
    for (; child != children.rend(); ++child) frontToBack(**child, visit);
}

bool hits(const TouchListener& listener, Vec2 location) {
    return !listener.hits || listener.hits(location);
}

/// The point of the node's area that is nearest to the location, just inside its edges.
Vec2 nearestPoint(const Node& node, Vec2 location) {
    // A 100 wide node clamps x to 1..99, so a touch at local x -20 gives 1. For a node 1 wide the
    // inset shrinks to 0.5, which keeps the lower bound from passing the upper one, as
    // `std::clamp` requires.
    const Vec2 local = node.convertToNodeSpace(location);
    const Size size = node.getContentSize();
    const float insetX = std::min(INSET, size.width / 2);
    const float insetY = std::min(INSET, size.height / 2);
    return node.convertToWorldSpace({std::clamp(local.x, insetX, size.width - insetX),
                                     std::clamp(local.y, insetY, size.height - insetY)});
}

// A null node belongs to a fixed listener, which has no scene to leave and so counts as present.
bool hasLeft(const NodePtr& node) {
    return node && !node->isRunning();
}

// Compares ownership instead of locking, so two pointers to one node still match after it is
// destroyed. Two empty pointers match as well, which is why `isAbove` asks for `hasNode` first.
bool same(const std::weak_ptr<const Node>& one, const std::weak_ptr<Node>& other) {
    return !one.owner_before(other) && !other.owner_before(one);
}

}  // namespace

Subscription TouchDispatcher::addListener(TouchListener listener, int priority) {
    // Dropping a subscription leaves its expired entry behind in the map; such entries are swept
    // out here, at the next registration.
    std::erase_if(_fixed, [](const auto& entry) { return entry.second.expired(); });
    auto owned = std::make_shared<TouchListener>(std::move(listener));
    _fixed.emplace(priority, owned);
    return Subscription([owned] {});  // The handle is the listener's only owner.
}

std::vector<TouchDispatcher::Claim> TouchDispatcher::candidates() const {
    std::vector<Claim> list;
    // Priority 0 itself goes ahead of the scene: -5 and 0 hear before the nodes, 1 after them.
    // Equal priorities keep the order in which they were added.
    const auto behindScene = _fixed.upper_bound(0);
    for (auto fixed = _fixed.begin(); fixed != behindScene; ++fixed) {
        list.push_back({nullptr, fixed->second});
    }
    if (Scene* scene = Director::getInstance().getRunningScene()) {
        frontToBack(*scene, [&](Node& node) {
            for (const auto& listener : node.getTouchListeners() | std::views::reverse) {
                // The shared pointer keeps the node alive through the callbacks of the touch, even
                // if one of them removes it.
                list.push_back({node.shared_from_this(), listener});
            }
        });
    }
    for (auto fixed = behindScene; fixed != _fixed.end(); ++fixed) {
        list.push_back({nullptr, fixed->second});
    }
    return list;
}

std::vector<TouchDispatcher::Standing> TouchDispatcher::survey(const std::vector<Claim>& candidates,
                                                               Vec2 location) const {
    std::vector<Standing> scene;
    scene.reserve(candidates.size());
    for (const Claim& candidate : candidates) {
        const auto listener = candidate.listener.lock();
        if (!listener) continue;
        Standing& standing = scene.emplace_back(Standing{
            .listener = listener,
            .node = candidate.node,
            .hasNode = candidate.node != nullptr,
            .live = true,
            .swallows = listener->swallows,
            .oversees = listener->oversees,
            .everywhere = !listener->hits || !candidate.node,
        });
        // A fixed listener is complete already: it is live and takes touches everywhere.
        if (!candidate.node) continue;
        const Node& node = *candidate.node;
        standing.toWorld = node.getWorldTransform();
        standing.area = node.getContentRect();
        // The touch itself may lie outside the area. Trying the nearest inner point tells whether
        // the hit test lets touches in at all, and gives an answer that `standsStill` can compare
        // later.
        standing.live = hits(*listener, nearestPoint(node, location));
        if (!standing.swallows) continue;
        // Weak pointers, so that remembering a tap does not keep removed nodes alive.
        for (const Node* each = &node; each; each = each->getParent()) {
            standing.within.push_back(each->shared_from_this());
        }
    }
    return scene;
}

// Replays the walk of `touchBegan` over the remembered scene with the new location, and returns
// the listeners that are still in place. `_tap` must hold a value.
std::vector<std::shared_ptr<TouchListener>> TouchDispatcher::reachableAsTapBegan(
    Vec2 location) const {
    // Whether the listener stands as it stood: unmoved under the finger, and as open to touches.
    const auto standsStill = [&](const Standing& standing, const TouchListener& listener) {
        if (!standing.hasNode) return true;
        const auto node = standing.node.lock();
        if (!node || !node->isRunning()) return false;
        // Finds where the point of the node now under the finger stood when the tap began. If the
        // node has since slid 10 to the right, a touch at x 200 maps to 190; that is 10 away, more
        // than the 6 allowed, so the node counts as moved.
        const Vec2 then = standing.toWorld.apply(node->convertToNodeSpace(location));
        return glm::distance(then, location) <= DOUBLE_TAP_SHIFT &&
               hits(listener, nearestPoint(*node, _tap->start)) == standing.live;
    };
    // True for the swallower's own node and its ancestors. A fixed swallower has an empty
    // `within`, so nothing is above it.
    const auto isAbove = [](const Standing& standing, const Standing& swallower) {
        return standing.hasNode && std::ranges::any_of(swallower.within, [&](const auto& node) {
                   return same(node, standing.node);
               });
    };

    std::vector<std::shared_ptr<TouchListener>> reachable;
    const Standing* swallower = nullptr;
    for (const Standing& standing : _tap->scene) {
        if (swallower && !(standing.oversees && isAbove(standing, *swallower))) continue;
        if (!standing.live) continue;
        const auto listener = standing.listener.lock();
        const bool still = listener && standsStill(standing, *listener);
        // What stands still answers for itself; of what has gone or moved, its area as it stood.
        const bool took = standing.everywhere ||
                          (still ? hits(*listener, location)
                                 : standing.area.contains(standing.toWorld.unapply(location)));
        if (!took) continue;
        // Something that has gone or moved is not reachable, yet below it can still become the
        // swallower. A panel closed by the first tap thus goes on covering the button beneath it
        // for the second.
        if (still) reachable.push_back(listener);
        if (standing.swallows && !swallower) swallower = &standing;
    }
    return reachable;
}

TouchDispatcher::Hearing TouchDispatcher::hearingOfSecond(
    const Claim& claim, const std::vector<std::shared_ptr<TouchListener>>& reachable) const {
    const auto listener = claim.listener.lock();
    if (!listener || std::ranges::find(reachable, listener) == reachable.end()) return Hearing::NOT;
    // Weak pointers are compared by locking; `listener` is known to be non-null here, so an
    // expired taker cannot match it.
    const bool tookFirst = std::ranges::any_of(
        _tap->takers, [&](const auto& taker) { return taker.lock() == listener; });
    if (!tookFirst || listener->hearsRepeats) return Hearing::FULLY;
    // One that acted as the first was pressed would act again as this one is.
    return listener->actsOnPress ? Hearing::NOT : Hearing::AGAIN;
}

Touch TouchDispatcher::touchFor(const Claim& claim) const {
    // `again` differs between claimants of one touch, so it is set on a copy and never on the
    // shared `_touch`.
    Touch touch = _touch;
    touch.again = claim.again;
    return touch;
}

void TouchDispatcher::touchBegan(Vec2 location) {
    // Must come before `_touch` is overwritten, so that claimants of an unfinished touch are
    // cancelled with that touch's own locations.
    finish(&TouchListener::onCancelled);
    _takers.clear();
    _touch = {location, location, location};
    const auto now = Clock::getInstance().now();
    // The pause runs from the end of the last tap to this beginning, the distance from where that
    // tap began. A pause of 499 ms at distance 50 counts as a second tap; one of 500 ms does not.
    const bool second = _tap && now - _tap->end < DOUBLE_TAP_TIME &&
                        glm::distance(location, _tap->start) <= DOUBLE_TAP_RADIUS;
    const auto reachable =
        second ? reachableAsTapBegan(location) : std::vector<std::shared_ptr<TouchListener>>{};

    const auto offered = candidates();
    // Taken before any `onBegan` runs, so what the callbacks change is not in the record.
    _standing = survey(offered, location);
    _withheld = false;
    // Has two levels: no value means that nobody has swallowed yet, while a null node means that a
    // fixed listener did. The latter has no ancestors, so everything after it is skipped.
    std::optional<NodePtr> swallower;
    for (const Claim& candidate : offered) {
        const auto listener = candidate.listener.lock();
        if (!listener) continue;
        if (swallower) {
            const bool above =
                candidate.node && *swallower && (*swallower)->isWithin(*candidate.node);
            if (!listener->oversees || !above) continue;
        }
        // What an earlier listener took out of the scene is asked nothing more.
        if (hasLeft(candidate.node) || !hits(*listener, location)) continue;
        const Hearing hearing = second ? hearingOfSecond(candidate, reachable) : Hearing::FULLY;
        _withheld = _withheld || hearing == Hearing::NOT;
        // A listener that may not hear the second tap still covers what lies beneath it.
        const bool claimed =
            hearing == Hearing::NOT
                ? listener->swallows
                : offer({candidate.node, candidate.listener, hearing == Hearing::AGAIN});
        // Only the first swallower is kept. An overseeing ancestor that claims later does not
        // replace it.
        if (claimed && listener->swallows && !swallower) swallower = candidate.node;
    }
}

bool TouchDispatcher::offer(const Claim& claim) {
    // Asked again because the hit test has run since the caller's check. The filter applies to
    // nodes only; fixed listeners pass it by.
    if (hasLeft(claim.node) || (claim.node && _filter && !_filter(*claim.node))) return false;
    // The caller holds the listener locked, so it exists here. The callback is copied so that it
    // outlasts any change to the listener while it runs.
    const auto onBegan = claim.listener.lock()->onBegan;
    bool claimed = false;
    if (onBegan) callSafely([&] { claimed = onBegan(touchFor(claim)); });
    if (!claimed) return false;
    _claims.push_back(claim);
    // It took the touch as a tap as it claimed it, and may close before the touch ends.
    if (claim.listener.lock()->actsOnPress) _takers.push_back(claim.listener);
    return true;
}

void TouchDispatcher::touchMoved(Vec2 location) {
    if (location == _touch.location) return;
    _touch.previous = std::exchange(_touch.location, location);
    // Claims of departed nodes are cancelled first, so they hear `onCancelled` in place of this
    // move.
    update();
    for (const Claim& claim : std::vector(_claims)) {
        // An earlier listener may have cancelled this claim.
        const bool stands = std::ranges::any_of(_claims, [&](const Claim& each) {
            return each.listener.lock() == claim.listener.lock();
        });
        if (stands) tell(claim, &TouchListener::onMoved);
    }
}

void TouchDispatcher::touchEnded(Vec2 location) {
    // Delivers the last location as a move, so `onEnded` sees an up-to-date touch.
    touchMoved(location);
    // Read before the callbacks, so the time they take does not shorten the pause allowed for a
    // second tap.
    const auto end = Clock::getInstance().now();
    for (const Claim& claim : std::exchange(_claims, {})) {
        const auto listener = claim.listener.lock();
        if (!listener) continue;
        // A touch heard again keeps the double tap going, so that a third is no tap either.
        bool tapped = claim.again;
        if (hasLeft(claim.node)) {
            tell(claim, &TouchListener::onCancelled);
        } else if (const auto onEnded = listener->onEnded) {
            callSafely([&] { tapped = onEnded(touchFor(claim)) || tapped; });
        }
        // Listeners that act on press were already recorded in `offer`; adding them here would
        // list them twice.
        if (tapped && !listener->actsOnPress) _takers.push_back(claim.listener);
    }
    if (_takers.empty()) {
        // A touch that the rule kept from a listener is part of the double tap, as one heard again
        // is: the next at once meets the same rule, until the player pauses.
        if (std::exchange(_withheld, false)) return void(_tap->end = end);
        return _tap.reset();
    }
    _tap = Tap{std::exchange(_standing, {}), std::exchange(_takers, {}), _touch.start, end};
}

void TouchDispatcher::touchCancelled() {
    finish(&TouchListener::onCancelled);
    // After a cancelled touch the next one counts as a first tap, whatever came before.
    _tap.reset();
}

void TouchDispatcher::finish(Handler handler) {
    // Emptying `_claims` first means that a handler which cancels claims or asks for claimants
    // finds none left.
    for (const Claim& claim : std::exchange(_claims, {})) {
        tell(claim, hasLeft(claim.node) ? &TouchListener::onCancelled : handler);
    }
}

void TouchDispatcher::tell(const Claim& claim, Handler handler) {
    const auto listener = claim.listener.lock();
    if (!listener) return;
    if (const auto callback = (*listener).*handler) callSafely(callback, touchFor(claim));
}

void TouchDispatcher::cancelIf(const std::function<bool(const Claim&)>& condition) {
    std::vector<Claim> cancelled;
    // The condition is asked twice for each claim and must answer alike both times. The callbacks
    // wait until `_claims` is already reduced, so they may change it themselves.
    std::ranges::copy_if(_claims, std::back_inserter(cancelled), condition);
    std::erase_if(_claims, condition);
    for (const Claim& claim : cancelled) tell(claim, &TouchListener::onCancelled);
}

void TouchDispatcher::cancelClaimsBelow(const Node& ancestor) {
    // The ancestor keeps its own claim, as do the claims that do not swallow.
    cancelIf([&](const Claim& claim) {
        const auto listener = claim.listener.lock();
        return listener && listener->swallows && claim.node && claim.node.get() != &ancestor &&
               claim.node->isWithin(ancestor);
    });
}

void TouchDispatcher::update() {
    cancelIf([](const Claim& claim) { return hasLeft(claim.node); });
}

std::vector<const Node*> TouchDispatcher::getClaimants() const {
    std::vector<const Node*> nodes;
    for (const Claim& claim : _claims) {
        // The claim owns its node, so the pointer is good while the claim lasts.
        if (claim.node) nodes.push_back(claim.node.get());
    }
    return nodes;
}

void TouchDispatcher::shutdown() {
    // Claims are dropped without a word to their listeners, unlike in `touchCancelled`. `_fixed`
    // stays, as its entries follow their subscriptions.
    _claims.clear();
    _takers.clear();
    _standing.clear();
    _withheld = false;
    _tap.reset();
    _filter = nullptr;
}

}  // namespace engine
