#include "engine/input/TouchDispatcher.h"

#include <ranges>

#include <glm/geometric.hpp>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Errors.h"

namespace engine {
namespace {

/// Visits the tree in the opposite of its drawing order.
void frontToBack(Node& node, const std::function<void(Node&)>& visit) {
    if (node.isRefusingTouches()) return;
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
        frontToBack(**child, visit);
    }
    visit(node);
    for (; child != children.rend(); ++child) frontToBack(**child, visit);
}

/// Whether a listener that swallows would take a touch there, judged by its node alone. What a
/// list scrolls out of sight covers nothing.
bool covers(const NodePtr& node, const TouchListener& listener, Vec2 location) {
    return listener.swallows && node && node->isVisibleInTree() && node->contains(location) &&
           !node->isClippedAt(location);
}

bool hasLeft(const NodePtr& node) {
    return node && !node->isRunning();
}

}  // namespace

Subscription TouchDispatcher::addListener(TouchListener listener, int priority) {
    std::erase_if(_fixed, [](const auto& entry) { return entry.second.expired(); });
    auto owned = std::make_shared<TouchListener>(std::move(listener));
    _fixed.emplace(priority, owned);
    return Subscription([owned] {});  // The handle is the listener's only owner.
}

std::vector<TouchDispatcher::Claim> TouchDispatcher::candidates() const {
    std::vector<Claim> list;
    const auto behindScene = _fixed.upper_bound(0);
    for (auto fixed = _fixed.begin(); fixed != behindScene; ++fixed) {
        list.push_back({nullptr, fixed->second});
    }
    if (Scene* scene = Director::getInstance().getRunningScene()) {
        frontToBack(*scene, [&](Node& node) {
            for (const auto& listener : node.getTouchListeners() | std::views::reverse) {
                list.push_back({node.shared_from_this(), listener});
            }
        });
    }
    for (auto fixed = behindScene; fixed != _fixed.end(); ++fixed) {
        list.push_back({nullptr, fixed->second});
    }
    return list;
}

void TouchDispatcher::touchBegan(Vec2 location) {
    touchCancelled();
    _touch = {location, location, location};
    const auto now = Clock::getInstance().now();
    const bool repeat = _ended && now - _ended->end < DOUBLE_TAP_TIME &&
                        glm::distance(location, _ended->start) <= DOUBLE_TAP_RADIUS;

    std::optional<NodePtr> swallower;
    for (const Claim& candidate : candidates()) {
        const auto listener = candidate.listener.lock();
        if (!listener) continue;
        if (repeat && !isRepeatFor(*listener)) {
            // Not offered the second tap, but what the first put over the spot still covers it.
            if (!swallower && covers(candidate.node, *listener, location))
                swallower = candidate.node;
            continue;
        }
        if (swallower) {
            const bool above =
                candidate.node && *swallower && (*swallower)->isWithin(*candidate.node);
            if (!listener->oversees || !above) continue;
        }
        if (offer(candidate) && listener->swallows && !swallower) swallower = candidate.node;
    }
}

bool TouchDispatcher::isRepeatFor(const TouchListener& listener) const {
    return listener.hearsRepeats && std::ranges::any_of(_ended->claimants, [&](const auto& each) {
               return each.lock().get() == &listener;
           });
}

bool TouchDispatcher::offer(const Claim& claim) {
    if (hasLeft(claim.node) || (claim.node && _filter && !_filter(*claim.node))) return false;
    const auto onBegan = claim.listener.lock()->onBegan;
    bool claimed = false;
    if (onBegan) callSafely([&] { claimed = onBegan(_touch); });
    if (claimed) _claims.push_back(claim);
    return claimed;
}

void TouchDispatcher::touchMoved(Vec2 location) {
    if (location == _touch.location) return;
    _touch.previous = std::exchange(_touch.location, location);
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
    touchMoved(location);
    Ended ended{{}, _touch.start, Clock::getInstance().now()};
    for (const Claim& claim : _claims) ended.claimants.push_back(claim.listener);
    _ended = std::move(ended);
    finish(&TouchListener::onEnded);
}

void TouchDispatcher::touchCancelled() {
    finish(&TouchListener::onCancelled);
}

void TouchDispatcher::finish(Handler handler) {
    for (const Claim& claim : std::exchange(_claims, {})) {
        tell(claim, hasLeft(claim.node) ? &TouchListener::onCancelled : handler);
    }
}

void TouchDispatcher::tell(const Claim& claim, Handler handler) {
    const auto listener = claim.listener.lock();
    if (!listener) return;
    if (const auto callback = (*listener).*handler) callSafely(callback, _touch);
}

void TouchDispatcher::cancelIf(const std::function<bool(const Claim&)>& condition) {
    std::vector<Claim> cancelled;
    std::ranges::copy_if(_claims, std::back_inserter(cancelled), condition);
    std::erase_if(_claims, condition);
    for (const Claim& claim : cancelled) tell(claim, &TouchListener::onCancelled);
}

void TouchDispatcher::cancelClaimsBelow(const Node& ancestor) {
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
        if (claim.node) nodes.push_back(claim.node.get());
    }
    return nodes;
}

void TouchDispatcher::shutdown() {
    _claims.clear();
    _ended.reset();
    _filter = nullptr;
}

}  // namespace engine
