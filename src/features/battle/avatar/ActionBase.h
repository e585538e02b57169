// The base of an avatar's animations. An action is made of pieces, movies and timed moves, that run
// side by side, and completes after the last of them.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Action.h"
#include "features/battle/avatar/BattleAvatar.h"
#include "features/battle/cache/MovieLease.h"

namespace battle {

/// The avatar owns it while it runs. Its pieces' callbacks may capture `this`.
class ActionBase : public std::enable_shared_from_this<ActionBase> {
public:
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;
    virtual ~ActionBase() = default;

    /// On a disposed avatar it only finishes.
    void start(Callback<> onEnd);
    /// Gives the movies back, dispatches the moment if it has not come yet, and completes.
    void finish();

protected:
    struct MoviePiece {
        /// One of the effect movies.
        std::string_view name;
        engine::Node& layer;
        engine::Vec2 position{0, 0};
        std::optional<FrameRange> range = std::nullopt;
        /// Also hears "end".
        Callback<std::string_view> onEvent = nullptr;
    };

    /// `moment` is the event that the action owes to the attack steps.
    explicit ActionBase(BattleAvatar& avatar, std::optional<EventName<>> moment = std::nullopt)
        : avatar(avatar), _moment(moment) {}

    virtual void play() = 0;

    engine::Layout& playMovie(const MoviePiece& piece);
    void runMove(const engine::Action& move);
    /// Only the first call counts. Its listeners may do anything, so it comes last.
    void dispatchMoment();
    /// Keeps the action and its avatar alive over the call, and is silent once it has finished.
    template <class Function>
    auto whileRunning(Function function) {
        return [ weak = weak_from_this(), function ]<class... Args>
            requires std::invocable<const Function&, Args...>(Args... args)
        {
            const auto self = weak.lock();
            if (!self || self->_finished) return;
            const auto owner = self->avatar.shared_from_this();
            function(args...);
        };
    }

    BattleAvatar& avatar;

private:
    void effectStart() { ++_pieces; }
    void effectEnd();

    std::optional<EventName<>> _moment;
    Callback<> _onEnd;
    std::list<MovieLease> _movies;
    int _pieces = 0;
    bool _finished = false;
};

}  // namespace battle
