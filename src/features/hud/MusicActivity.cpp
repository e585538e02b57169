#include "features/hud/MusicActivity.h"

#include "foundation/music/MusicManager.h"
#include "foundation/ui/uihelper.h"
#include "shell/icon/icons.h"

namespace hud {

void MusicActivity::_onStart() {
    if (const auto icon = std::dynamic_pointer_cast<ChangeIcon>(_icon.lock())) {
        // The switch has no lock: each tap switches, however soon it follows the last.
        uihelper::hearRepeats(icon->getFocusIcon());
        if (!MusicManager::getInstance().isPlayMusic()) icon->changeSelectedState();
    }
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
