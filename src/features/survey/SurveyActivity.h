// The survey's HUD icon: it carries a badge while the survey is open, and runs the survey.
#pragma once

#include "shell/activity/AbstractActivity.h"

namespace survey {

class SurveyActivity : public AbstractActivity {
    void _onStart() override;
    void _start() override;
};

/// Shows the icon only while the survey is open.
struct SurveyValidor {
    static void valid(Callback<bool> callback);
};

}  // namespace survey
