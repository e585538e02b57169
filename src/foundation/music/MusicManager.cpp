/*
 * Plays two pieces of music and a click while a switch is on, and keeps that switch in a file. The
 * constructor reads the file once; from then on the play methods ask the member, and setSwitch
 * updates both.
 */
#include "foundation/music/MusicManager.h"

#include "engine/Files.h"
#include "engine/audio/Audio.h"
#include "foundation/ByteBuffer.h"
#include "foundation/util/log.h"
#include "foundation/util/storage.h"

using engine::Audio;

namespace {

constexpr auto BACKGROUND_MUSIC = "res/music/background.mp3";
constexpr auto BATTLE_MUSIC = "res/music/battle.mp3";
constexpr auto CLICK = "res/music/click.WAV";

/// The last whole integer of the file counts.
bool readSwitch() {
    const auto folder = util::storage::getAppDir();
    const auto content =
        folder ? engine::readFile(engine::Path(*folder) / MusicManager::SWITCH_FILE) : std::nullopt;
    ByteBuffer buffer(content.value_or(""));
    // This stays 1 when there is no folder, no file or less than one whole integer, so sound is on
    // by default.
    int value = 1;
    // The division drops a broken tail: 10 bytes give two reads, the second integer decides, and
    // two bytes stay unread.
    for (auto count = buffer.getLimit() / sizeof(std::int32_t); count > 0; --count) {
        value = buffer.readInt();
    }
    return value == 1;
}

}  // namespace

MusicManager::MusicManager() : _isPlayMusic(readSwitch()) {}

void MusicManager::setSwitch(bool on) {
    // The member changes before the write, so the choice holds for this run even if the file
    // cannot be written.
    _isPlayMusic = on;
    const auto folder = util::storage::getAppDir();
    if (!folder || !engine::writeFile(engine::Path(*folder) / MusicManager::SWITCH_FILE,
                                      ByteBuffer().writeInt(on).getBytes())) {
        util::log::error("cannot write", MusicManager::SWITCH_FILE);
    }
}

void MusicManager::openMusic() {
    // The switch comes first, since playBackgroundMusic does nothing while it is off.
    setSwitch(true);
    playBackgroundMusic();
}

void MusicManager::closeMusic() {
    setSwitch(false);
    Audio::getInstance().stopMusic();
}

void MusicManager::preloadBackgroundMusic() const {
    Audio::getInstance().preloadMusic(BACKGROUND_MUSIC);
}

void MusicManager::preloadBattleMusic() const {
    Audio::getInstance().preloadMusic(BATTLE_MUSIC);
}

void MusicManager::playBackgroundMusic() const {
    if (_isPlayMusic) Audio::getInstance().playMusic(BACKGROUND_MUSIC);
}

void MusicManager::playBattleMusic() const {
    if (_isPlayMusic) Audio::getInstance().playMusic(BATTLE_MUSIC);
}

void MusicManager::playClickEffectMusic() const {
    if (_isPlayMusic) Audio::getInstance().playEffect(CLICK);
}
