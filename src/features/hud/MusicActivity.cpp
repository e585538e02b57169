#include "features/hud/MusicActivity.h"

#include "foundation/music/MusicManager.h"
#include "shell/icon/icons.h"

namespace hud {

void MusicActivity::_onStart() {
    const auto icon = std::dynamic_pointer_cast<ChangeIcon>(_icon.lock());
    if (icon && !MusicManager::getInstance().isPlayMusic()) icon->changeSelectedState();
    _icon.setEnabled(true);
}

void MusicActivity::_start() {
    auto& music = MusicManager::getInstance();
    if (music.isPlayMusic())
        music.closeMusic();
    else
        music.openMusic();
    _icon.setEnabled(true);
}

}  // namespace hud
