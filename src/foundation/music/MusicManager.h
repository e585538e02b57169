// The two pieces of music, the click, and the switch that silences all three across runs.
#pragma once

#include "engine/Context.h"

class MusicManager : public engine::Singleton<MusicManager> {
public:
    MusicManager();

    bool isPlayMusic() const { return _isPlayMusic; }
    /// Also starts the background music, whichever scene shows.
    void openMusic();
    void closeMusic();

    void preloadBackgroundMusic() const;
    void preloadBattleMusic() const;
    void playBackgroundMusic() const;
    void playBattleMusic() const;
    void playClickEffectMusic() const;

private:
    void setSwitch(bool on);

    bool _isPlayMusic;
};
