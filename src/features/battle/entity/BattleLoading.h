// The movie that covers the caller's screen while a battle's resources load.
#pragma once

#include <array>

#include "engine/layout/Layout.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/modal.h"

namespace battle {

class BattleLoading : private Guarded {
public:
    static constexpr std::array loadingPngs{
        "battle/loading/battleloading1.png", "battle/loading/battleloading2.png",
        "battle/loading/battleloading3.png", "battle/loading/battleloading4.png",
        "battle/loading/battleloading5.png", "battle/loading/battleloading6.png"};

    void play(const Callback<>& onShown);
    /// The intro is always played through first.
    void close(Callback<> onClosed);
    /// Takes the movie down, wherever it has got to, and calls nothing more.
    void dispose();

private:
    void show();
    void onIntroEnd();
    /// Closes the movie, lets the battle go on, and only then lets go of the pictures.
    void end();
    void takeDown();

    engine::LayoutPtr _movie;
    modal::Handle _dialog;
    engine::Subscription _indicator;
    Callback<> _onClosed;
    bool _introPlayed = false;
};

}  // namespace battle
