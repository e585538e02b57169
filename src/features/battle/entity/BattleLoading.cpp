/*
 * Bridges the wait for a battle, first with an indicator and then with a movie whose intro has to
 * finish before it may close. Closing needs a stored callback and a finished intro, and whichever
 * comes second calls end(). The loader and timeline callbacks are guarded, so takeDown() silences
 * them by releasing the guard.
 */
#include "features/battle/entity/BattleLoading.h"

#include <utility>

#include "features/battle/cache/MovieLease.h"
#include "foundation/resource/manager.h"
#include "foundation/util/blend/BlendDecorator.h"

namespace battle {
namespace {

constexpr FrameRange INTRO{0, 39};

}  // namespace

void BattleLoading::play(const Callback<>& onShown) {
    _indicator = modal::holdLoading();
    const auto onLoaded = [this, onShown] {
        show();
        _indicator.reset();
        onShown();
    };
    resource::manager::loadImageAsync(loadingPngs, std::function<void()>(guarded(onLoaded)));
}

void BattleLoading::show() {
    _movie = engine::Layout::load("battle/loading/battleloading.csb");
    _introPlayed = !_movie;  // The battle can do without it.
    if (!_movie) return;
    _movie->setName("battleLoading");
    BlendDecorator::setBlendMode(*_movie);
    _dialog = modal::create(_movie);
    _movie->getTimeline().setFrameEventCallback(guarded([this](std::string_view event) {
        if (event == END_EVENT) onIntroEnd();
    }));
    _movie->getTimeline().play(INTRO.from, INTRO.to, false);
}

void BattleLoading::onIntroEnd() {
    if (_onClosed) return end();
    _introPlayed = true;
    engine::Timeline& timeline = _movie->getTimeline();
    // Loops from frame 40, the first after the intro, until the movie is closed.
    timeline.play(INTRO.to + 1, timeline.getDuration(), true);
}

void BattleLoading::close(Callback<> onClosed) {
    _onClosed = std::move(onClosed);
    if (_introPlayed) end();
}

void BattleLoading::end() {
    // Taken out first, because takeDown() clears _onClosed.
    const auto onClosed = std::exchange(_onClosed, nullptr);
    takeDown();
    // The battle goes on first, and may dispose of this.
    onClosed();
    // Reads only a static list, so it works even if onClosed() destroyed this object.
    resource::manager::removeTextureAndSpriteFrames(loadingPngs);
}

void BattleLoading::dispose() {
    // After end() has released the guard, a dispose() from within onClosed() stops here, and the
    // pictures are removed once.
    if (isReleased()) return;
    takeDown();
    resource::manager::removeTextureAndSpriteFrames(loadingPngs);
}

void BattleLoading::takeDown() {
    releaseGuard();
    _indicator.reset();
    _dialog.close();
    _movie.reset();
    _onClosed = nullptr;
}

}  // namespace battle
