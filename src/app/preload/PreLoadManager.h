// The step between the login and the town: loads its pictures and checks the newbie task, side by
// side, and starts the game when both are done.
#pragma once

#include "engine/Context.h"
#include "foundation/common/Guard.h"
#include "foundation/dialog/modal.h"

class ProgressPanel;

class PreLoadManager : public engine::Singleton<PreLoadManager>, private Guarded {
public:
    void start();
    /// Abandons a running preload: its dialog closes and its late completions do nothing.
    void destory();

    void shutdown() { releaseGuard(); }

private:
    static constexpr int BRANCHES = 2;

    void loadPictures(ProgressPanel& panel);
    void checkNewbieTask();
    void join();

    modal::Handle _dialog;
    int _joinCount = BRANCHES;
    int _pictureCount = 0;
};
