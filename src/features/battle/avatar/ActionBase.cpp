/*
 * Counts an action's running pieces and completes it when the count falls to zero, or earlier when
 * `finish` is called from outside.
 */
#include "features/battle/avatar/ActionBase.h"

namespace battle {

void ActionBase::start(Callback<> onEnd) {
    _onEnd = std::move(onEnd);
    // The callback still runs, so a step waiting for it goes on.
    if (avatar._disposed) return finish();
    avatar._running.push_back(shared_from_this());
    play();
}

void ActionBase::finish() {
    // The last piece and the avatar's `dispose` may both come here, but completion happens once.
    if (std::exchange(_finished, true)) return;
    _movies.clear();
    std::erase(avatar._running, shared_from_this());
    dispatchMoment();
    std::exchange(_onEnd, nullptr)();
}

engine::Layout& ActionBase::playMovie(const MoviePiece& piece) {
    effectStart();
    // A list keeps this reference valid when further movies are added.
    MovieLease& movie = _movies.emplace_back(avatar.battleCache(), effectMoviePath(piece.name));
    movie.show(piece.layer, piece.position);
    const auto onEnd = [this, onEvent = piece.onEvent] {
        // The listener hears the end first, because `effectEnd` may complete the action.
        onEvent(END_EVENT);
        effectEnd();
    };
    movie.playOnce(whileRunning(onEnd), piece.range, whileRunning(piece.onEvent));
    return movie.node();
}

void ActionBase::runMove(const engine::Action& move) {
    using namespace engine::action;
    effectStart();
    avatar.runAction(sequence(move, call(whileRunning([this] { effectEnd(); }))));
}

void ActionBase::dispatchMoment() {
    if (const auto moment = std::exchange(_moment, std::nullopt)) {
        avatar.dispatcher().dispatchEvent(BattleEffectEvent(*moment));
    }
}

void ActionBase::effectEnd() {
    if (--_pieces == 0) finish();
}

}  // namespace battle
