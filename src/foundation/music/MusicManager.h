// The two pieces of music, the click, and the switch that silences all three across runs.
#pragma once

#include <string_view>

#include "engine/Context.h"

class MusicManager : public engine::Singleton<MusicManager> {
public:
    /// Where the music switch is kept, in the writable directory.
    static constexpr std::string_view SWITCH_FILE = "music.bin";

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
