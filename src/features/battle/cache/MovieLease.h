// The loan of a pooled movie. However the loan ends, the next user finds the movie as its file
// describes it: unmirrored, at the origin and silent.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Subscription.h"
#include "features/battle/cache/BattleCache.h"

namespace battle {

struct FrameRange {
    int from;
    int to;
};

/// The frame event that closes every range of a movie.
inline constexpr std::string_view END_EVENT = "end";

///     _movie.emplace(cache, path);
///     _movie->show(layer, corner);
///     _movie->playOnce([this] { succeed(); });
class MovieLease {
public:
    MovieLease(BattleCache& cache, std::string_view path);
    MovieLease(const MovieLease&) = delete;
    MovieLease& operator=(const MovieLease&) = delete;
    ~MovieLease() { giveBack(); }

    /// Not after the movie has been given back.
    engine::Layout& node() const { return *_node; }
    engine::Timeline& timeline() const { return _node->getTimeline(); }

    void show(engine::Node& layer, engine::Vec2 position = {0, 0});

    /// Plays the range, or else the whole timeline. At its end the movie is given back, and then
    /// `onEnd` is called. Either callback may destroy the lease.
    void playOnce(Callback<> onEnd, std::optional<FrameRange> range = std::nullopt,
                  Callback<std::string_view> onEvent = nullptr);

    void mirror();
    /// Mirrors the children of the nodes "wenzi", so that they read properly in a mirrored movie.
    void keepWordsReadable();
    /// Moves the nodes "wenzi" to the other side.
    void moveWordsAcross();

    /// Calls nothing back. Harmless a second time.
    void giveBack();

private:
    void applyUntilGivenBack(const std::function<void()>& selfInverse);

    std::shared_ptr<BattleMovieCache> _movie;
    engine::LayoutPtr _node;
    std::vector<engine::Subscription> _changes;
};

}  // namespace battle
