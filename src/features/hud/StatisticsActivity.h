// Counts one visit from the phone at each login.
#pragma once

#include "connection/message/writer/extend.h"
#include "shell/activity/AbstractActivity.h"

namespace hud {

class StatisticsActivity : public AbstractActivity {
    static constexpr int COUNTER_ID = 30224;

    void _onStart() override {
        message::writer::extend::write(Extension::SurveyExtension, "12_0",
                                       {{"array", {COUNTER_ID, 1}}});
    }
};

}  // namespace hud
