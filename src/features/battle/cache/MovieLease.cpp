/*
 * Borrows a movie from the cache's pool, shows and plays it, and hands it back with its changes
 * undone. The end of playOnce, the destructor or the owner ends the loan, and all of them go
 * through giveBack. Mirroring and moving words pass through applyUntilGivenBack, which notes in
 * _changes how to undo them.
 */
#include "features/battle/cache/MovieLease.h"

#include "foundation/util/descendants.h"

namespace battle {
namespace {

void forEachWordHolder(engine::Node& movie, const auto& visit) {
    util::forEachDescendant(movie, [&](engine::Node& node) {
        if (node.getName() == "wenzi") visit(node);
    });
}

void turnOver(engine::Node& node) {
    node.setScaleX(-node.getScale().x);
}

}  // namespace

MovieLease::MovieLease(BattleCache& cache, std::string_view path)
    : _movie(cache.getCsbCache(path)), _node(_movie->getAvatarAndTimeLine()) {}

void MovieLease::show(engine::Node& layer, engine::Vec2 position) {
    layer.addChild(_node).setPosition(position);
}

void MovieLease::playOnce(Callback<> onEnd, std::optional<FrameRange> range,
                          Callback<std::string_view> onEvent) {
    // Gives back first and then touches no member, so `onEnd` may destroy the lease or borrow
    // again.
    const auto finish = [this, onEnd = std::move(onEnd)] {
        giveBack();
        onEnd();
    };
    timeline().setFrameEventCallback(
        [finish, onEvent = std::move(onEvent)](std::string_view event) {
            event == END_EVENT ? finish() : onEvent(event);
        });
    // A movie that lacks its closing event must not hold up the battle.
    timeline().setLastFrameCallback(finish);

    const auto [from, to] = range.value_or(FrameRange{0, timeline().getDuration()});
    timeline().play(from, to, false);
}

void MovieLease::mirror() {
    // Negating twice restores the scale: 0.5 becomes -0.5, and 0.5 again on return.
    applyUntilGivenBack([this] { turnOver(*_node); });
}

void MovieLease::keepWordsReadable() {
    applyUntilGivenBack([this] {
        forEachWordHolder(*_node, [](engine::Node& holder) {
            for (const engine::NodePtr& word : holder.getChildren()) turnOver(*word);
        });
    });
}

void MovieLease::moveWordsAcross() {
    applyUntilGivenBack([this] {
        forEachWordHolder(
            *_node, [](engine::Node& holder) { holder.setPositionX(-holder.getPosition().x); });
    });
}

void MovieLease::giveBack() {
    if (!_movie) return;
    // The undo functions dereference _node, so they must run before it is emptied. Recycling comes
    // last, since from then on another user may take the movie.
    _changes.clear();
    std::exchange(_node, nullptr)->setPosition({0, 0});
    std::exchange(_movie, nullptr)->recycle();
}

void MovieLease::applyUntilGivenBack(const std::function<void()>& selfInverse) {
    selfInverse();
    // Clearing _changes makes the second call, so only a function that cancels itself fits here.
    _changes.emplace_back(selfInverse);
}

}  // namespace battle
